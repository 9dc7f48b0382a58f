/*
 * Builds the popup's object tree for the template registry and drives the built popup. Awake ties
 * the countdown to the manager's remaining time and the button to OnMainButtonClicked, which asks
 * the manager to enter the tournament. The builder fills the public timer and button fields that
 * Awake reads, so they and the injected services have to be set before it runs. Only the manager
 * is required; the other services are tested for null before use.
 */
#include "teams/screens/TeamsTournamentActivationPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/screens/ITeamsTournamentPopups.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamGeneralData.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildActivationPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 900});
  auto& popup = root.AddComponent<TeamsTournamentActivationPopupController>();
  Label(panel, "Title", 48, {800, 80}, {0, 360}).SetText("Teams tournament");
  Label(panel, "Body", 32, {800, 300}, {0, 100})
      .SetText("Win levels to earn crowns for your team. The best teams win coins!");
  engine::GameObject& timer = Child(panel, "Timer");
  Place(timer, {400, 60}, {0, -120});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 32, {400, 60}, {0, 0});
  teamwidgets::DaysOrClock(countdown);
  popup.timer = &countdown;
  popup.button = &teamwidgets::CaptionButton(panel, "Button", "button_green", "Let's go", {360, 110}, {0, -320}, 40);
}

}  // namespace

void TeamsTournamentActivationPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildActivationPopup, "TeamsTournamentActivationPopup");
}

void TeamsTournamentActivationPopupController::Inject(di::Injector& in) {
  in(_manager);
  in.Optional(_teamGeneralData).Optional(_popups).Optional(_uiEventManager).Optional(_messages);
}

void TeamsTournamentActivationPopupController::Awake() {
  // The handler captures the countdown rather than the popup, and _timer holds the subscription
  // until OnDestroy replaces it with an empty one.
  if (timer) _timer = _manager->RemainingTime.Subscribe([countdown = timer](const auto& left) { countdown->Setup(left); });
  if (_uiEventManager) _uiEventManager->SetButtonListener(button, [this] { OnMainButtonClicked(); }, true, 0.5f);
}

void TeamsTournamentActivationPopupController::OnDestroy() {
  _alive.reset();
  _timer = {};
}

void TeamsTournamentActivationPopupController::OnMainButtonClicked() {
  // Missing team data counts as having no team: the message is shown if there is a message
  // service, and the manager is not asked at all.
  if (!_teamGeneralData || !_teamGeneralData->IsInTeam()) {
    if (_messages) _messages->Show(ui::UIMessage::ShowFailedToJoinTeamsTournamentBecauseNotInAnyTeam, std::function<void()>());
    return;
  }
  const std::weak_ptr<bool> alive = _alive;
  // Both callbacks copy the service pointers they need instead of capturing this, so an answer
  // that comes after the popup is gone touches none of its members.
  _manager->OnEnterTournament(
      [popups = _popups] {
        if (popups) popups->ShowMainPopup();
      },
      [messages = _messages](JoinTeamsTournamentErrorResponse error) {
        if (!messages) return;
        // Only the error for too few members picks its own message; each other error value falls
        // to the general one.
        if (error == JoinTeamsTournamentErrorResponse::TeamDoesNotHaveEnoughMembers)
          messages->Show(ui::UIMessage::ShowFailedToEnterTeamsTournamentNotEnoughMembers);
        else
          messages->Show(ui::UIMessage::ShowFailedToEnterTeamsTournament);
      });
}

}  // namespace tilvane::teams
