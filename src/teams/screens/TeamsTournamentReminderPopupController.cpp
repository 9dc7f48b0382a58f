/*
 * Builds the reminder popup's widgets in code, registers that builder as the template for a path,
 * and ties the result to the tournament manager and the popup opener. The builder fills in the
 * public button and timer fields that Start reads, so the template has to be built before Start
 * runs.
 */
#include "teams/screens/TeamsTournamentReminderPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/ITeamsTournamentPopups.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildReminderPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 800});
  auto& popup = root.AddComponent<TeamsTournamentReminderPopupController>();
  Label(panel, "Title", 48, {800, 80}, {0, 310}).SetText("Your team needs you");
  Label(panel, "Body", 32, {800, 240}, {0, 90}).SetText("Win levels to earn crowns for your team.");
  engine::GameObject& timer = Child(panel, "Timer");
  Place(timer, {400, 60}, {0, -100});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 32, {400, 60}, {0, 0});
  teamwidgets::DaysOrClock(countdown);
  popup.timer = &countdown;
  popup.button = &teamwidgets::CaptionButton(panel, "Button", "button_green", "Standings", {360, 110}, {0, -280}, 40);
}

}  // namespace

void TeamsTournamentReminderPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildReminderPopup, "TeamsTournamentReminderPopup");
}

void TeamsTournamentReminderPopupController::Inject(di::Injector& in) {
  in(_manager);
  // Without the event manager the button gets no listener; without the popups port a press does
  // nothing.
  in.Optional(_popups).Optional(_uiEventManager);
}

void TeamsTournamentReminderPopupController::Start() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { OnButtonClicked(); }, true, 0.5f);
  // The subscription is held in _timer so that OnDestroy can end it by assigning an empty one.
  // Dropping that would leave the lambda's raw countdown pointer in use after the popup is gone.
  if (timer) _timer = _manager->RemainingTime.Subscribe([countdown = timer](const auto& left) { countdown->Setup(left); });
}

void TeamsTournamentReminderPopupController::OnButtonClicked() {
  if (_popups) _popups->ShowMainPopup();
}

}  // namespace tilvane::teams
