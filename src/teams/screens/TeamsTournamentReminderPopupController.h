// The reminder to a team that has scored nothing for a while, shown by the map while the tournament runs: a
// countdown and a button that opens the standings.
#pragma once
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

class ITeamsTournamentPopups;
class TeamsTournamentManager;

class TeamsTournamentReminderPopupController final : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<TeamsTournamentReminderPopupController*> {};
  static void RegisterTemplate(std::string_view path);

  void Inject(di::Injector& in) override;

  // Set with the template.
  gui::Button* button = nullptr;
  ui::TimerController* timer = nullptr;

  void OnButtonClicked();

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnDestroy() override { _timer = {}; }

 private:
  TeamsTournamentManager* _manager = nullptr;
  ITeamsTournamentPopups* _popups = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  rx::Subscription _timer;
};

}  // namespace tilvane::teams
