/*
 * Registers the popup's template and connects its two buttons to the services that find a team.
 * The builder stores both buttons in the controller, and Awake gives them their listeners, so the
 * fields and the event manager have to be set by then. Each service is optional, and a click whose
 * service is missing does nothing.
 */
#include "teams/screens/TeamsTournamentJoinPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/screens/TeamsTournamentTeamDetails.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildJoinPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 1000});
  auto& popup = root.AddComponent<TeamsTournamentJoinPopupController>();
  // The title takes its text from a string key through the attached label, unlike the body and the
  // button captions, which are literal text.
  ui::LocalizedLabel::Attach(Label(panel, "Title", 48, {800, 80}, {0, 410}), "popup.joinATeam");
  Label(panel, "Body", 32, {800, 300}, {0, 150})
      .SetText("Join a team to play the teams tournament: every level you win brings your team a crown.");
  popup.randomSearchButton =
      &teamwidgets::CaptionButton(panel, "RandomSearchButton", "button_blue", "Random team", {360, 110}, {0, -160}, 40);
  popup.continueButton =
      &teamwidgets::CaptionButton(panel, "ContinueButton", "button_green", "Find a team", {360, 110}, {0, -330}, 40);
}

}  // namespace

void TeamsTournamentJoinPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildJoinPopup, "TeamsTournamentJoinPopup");
}

void TeamsTournamentJoinPopupController::Inject(di::Injector& in) {
  in.Optional(_teamDetails).Optional(_teamPanelManager).Optional(_uiEventManager);
}

void TeamsTournamentJoinPopupController::Awake() {
  // Without the event manager neither button gets a listener, so the popup opens but its buttons
  // lead nowhere.
  if (!_uiEventManager) return;
  _uiEventManager->SetButtonListener(randomSearchButton, [this] { OnRandomSearchClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(continueButton, [this] { OnContinueClicked(); }, true, 0.5f);
}

void TeamsTournamentJoinPopupController::OnContinueClicked() {
  if (_teamPanelManager) _teamPanelManager->CheckAndOpenTeamPanel(TeamTab::Join, TeamTab::None);
}

void TeamsTournamentJoinPopupController::OnRandomSearchClicked() {
  if (!_teamDetails) return;
  // The popup may be closed before the team's details are open. The callback therefore holds a
  // Ref, and Get gives null once the popup is gone, in which case there is nothing left to close.
  const engine::Ref<TeamsTournamentJoinPopupController> self(this);
  _teamDetails->OpenRandomTeam([self] {
    if (TeamsTournamentJoinPopupController* popup = self.Get()) popup->ClosePopup();
  });
}

}  // namespace tilvane::teams
