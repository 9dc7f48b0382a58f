// The team chest's invitation for a team member who has not opened the chest yet: a countdown and one
// button, which fetches the chest's data and opens the main popup.
#pragma once
#include <memory>
#include <string_view>

#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/rx/Subscription.h"
#include "ui/kit/PopupController.h"

namespace tilvane::gui {
class Button;
}
namespace tilvane::ui {
class TimerController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class ITeamChestPopups;
class TeamChestManager;

class TeamChestActivationPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamChestActivationPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  ui::TimerController* timer = nullptr;
  gui::Button* mainButton = nullptr;

  void OnMainButtonClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TeamChestManager* _manager = nullptr;
  ITeamChestPopups* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::Subscription _timer;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
