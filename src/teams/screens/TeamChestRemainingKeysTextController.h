// A text that reads how many keys the team still needs, from the localized remaining-keys string.
#pragma once
#include <string>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::teams {

class TeamChestRemainingKeysTextController final : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* RemainingKeyString = "teamChest.remainingKeys";

  void Inject(di::Injector& in) override;

  // Set with the view.
  gui::Text* text = nullptr;

  void UpdateRemainingKeys(int currentCount);

 private:
  const app::LocalizationHelper* _localization = nullptr;
};

}  // namespace tilvane::teams
