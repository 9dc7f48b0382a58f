// The lava quest's rules: the event's info popup with the number of players of a match and the coin pool the
// survivors share (written with thousands separators). Main thread only.
#pragma once
#include "app/config/LocalizationEntry.h"
#include "live_events/screens/LiveEventInfoPopupController.h"

namespace tilvane::live_events {

class LavaQuestManager;

class LavaQuestInfoPopupController final : public LiveEventInfoPopupController {
 public:
  static constexpr const char* FactoryId = "LavaQuest";

  void Inject(di::Injector& in) override;

  gui::Text* playerNumberText = nullptr;
  app::LocalizationEntry playerNumberLocalizedString;
  gui::Text* rewardTextDesc = nullptr;
  app::LocalizationEntry rewardLocalizedString;
  gui::Text* rewardAmountText = nullptr;

 protected:
  void Start() override;

 private:
  LavaQuestManager* _manager = nullptr;
  const app::StringDatabase* _text = nullptr;
};

}  // namespace tilvane::live_events
