/*
 * Builds the invitation popup in code and wires its join button. Building sets the button and
 * injection sets the two services; Start uses all three, so both must come before it.
 */
#include "teams/screens/TeamPreJoinPopupController.h"

#include <string>

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildPreJoinPopup(engine::GameObject& root) {
  ui::BuildTitledPopupFrame(root, "popup.joinATeam", "Join a team");
  // The frame has to be built first: its "Panel" child is found by name and used without a null
  // test.
  engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
  gui::Text& text = Label(panel, "Text", 36, {760, 160}, {0, 40}, Ink);
  text.SetText("Play with friends, send each other lives and win team rewards.");
  ui::LocalizedLabel::Attach(text, "popup.teamPreJoinText");
  auto& popup = root.AddComponent<TeamPreJoinPopupController>();
  popup.joinButton = &teamwidgets::CaptionButton(panel, "JoinButton", "button_green", "Join", {380, 130}, {0, -190}, 48);
  if (auto* caption = popup.joinButton->gameObject().GetComponentInChildren<gui::Text>())
    ui::LocalizedLabel::Attach(*caption, "popup.teamPreJoinButton");
}

}  // namespace

void TeamPreJoinPopupController::RegisterTemplate(std::string_view path) {
  // An empty path is ignored too, and a template already at the path stays in place, so repeated
  // calls do no harm.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildPreJoinPopup, "TeamPreJoinPopup");
}

void TeamPreJoinPopupController::Inject(di::Injector& in) { in(_uiEventManager)(_teamPanelManager); }

void TeamPreJoinPopupController::Start() {
  // The callback reads _teamPanelManager through `this` at the press, so the popup must still
  // exist then.
  _uiEventManager->SetButtonListener(
      joinButton, [this] { _teamPanelManager->CheckAndOpenTeamPanel(TeamTab::Join, TeamTab::None); }, true, 0.5f);
}

}  // namespace tilvane::teams
