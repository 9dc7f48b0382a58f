// A row of the inbox: lives teammates gave the player, with the donors' avatars and the accept button. The
// inbox claims the lives and, on success, hands the row the record as it now stands; a record with no lives
// left removes its row.
#pragma once
#include <functional>
#include <vector>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "teams/state/TeamGeneralServerData.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::social {
class ProfileAvatarManager;
}
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::teams {

class LifeDonatedRecordController final : public engine::Component, public di::IInjectable {
 public:
  using Completion = std::function<void(const DonatedLifeRecordData&)>;
  using AcceptHandler = std::function<void(const DonatedLifeRecordData&, Completion)>;
  class Factory : public di::PlaceholderFactory<LifeDonatedRecordController*, AcceptHandler, DonatedLifeRecordData> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Text* helpedCount = nullptr;
  gui::Button* acceptBtn = nullptr;
  std::vector<gui::Image*> helperAvatars;

  void SetUi(const DonatedLifeRecordData& record);
  const DonatedLifeRecordData& Data() const { return _data; }

  void Awake() override;

 private:
  void OnAcceptClicked();

  DonatedLifeRecordData _data;
  AcceptHandler _onAcceptButtonClicked;
  social::ProfileAvatarManager* _profileAvatarManager = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
};

}  // namespace tilvane::teams
