// The invitation into a running teams tournament, shown by the map to a team member who has not entered: a
// countdown and one button. The button enters the player (the manager's refresh with its loading overlay) and
// opens the standings; a player no longer in a team is told so before any request, and a refused entry shows
// its message (a team too small for the tournament has its own).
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
class UIMessageManager;
}  // namespace tilvane::ui

namespace tilvane::teams {

class ITeamsTournamentPopups;
class TeamGeneralData;
class TeamsTournamentManager;

class TeamsTournamentActivationPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamsTournamentActivationPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  ui::TimerController* timer = nullptr;
  gui::Button* button = nullptr;

  void OnMainButtonClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  TeamsTournamentManager* _manager = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  ITeamsTournamentPopups* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  ui::UIMessageManager* _messages = nullptr;
  rx::Subscription _timer;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
