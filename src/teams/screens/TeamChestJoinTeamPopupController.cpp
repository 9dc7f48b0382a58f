/*
 * Builds the popup that invites a player to join a team, and handles its one button. The builder
 * stores the button on the component, Awake connects it to the click handler, and the handler
 * closes the popup and asks the panel manager for the join tab.
 */
#include "teams/screens/TeamChestJoinTeamPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildJoinPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 900});
  auto& popup = root.AddComponent<TeamChestJoinTeamPopupController>();
  ui::LocalizedLabel::Attach(Label(panel, "Title", 48, {800, 80}, {0, 360}), "popup.teamChest");
  engine::GameObject& chest = Child(panel, "Chest");
  Place(chest, {260, 260}, {0, 140});
  Picture(chest, "sprites/TeamChest4");
  ui::LocalizedLabel::Attach(Label(panel, "Body", 32, {780, 200}, {0, -100}), "teamChest.joinTeam");
  popup.joinButton = &teamwidgets::CaptionButton(panel, "JoinButton", "button_green", "Join a team", {360, 110}, {0, -320}, 40);
  // The caption text is a child made by CaptionButton; the lookup is dereferenced unchecked, so
  // the button must have a Text child.
  ui::LocalizedLabel::Attach(*popup.joinButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.joinButton");
}

}  // namespace

void TeamChestJoinTeamPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildJoinPopup, "TeamChestJoinTeamPopup");
}

void TeamChestJoinTeamPopupController::Inject(di::Injector& in) {
  in.Optional(_teamPanelManager).Optional(_uiEventManager);
}

void TeamChestJoinTeamPopupController::Awake() {
  if (_uiEventManager) _uiEventManager->SetButtonListener(joinButton, [this] { OnJoinButtonClicked(); }, true, 0.5f);
}

void TeamChestJoinTeamPopupController::OnJoinButtonClicked() {
  // Closing comes first, so the popup is already on its way out when the team panel is requested.
  // Each step is skipped on its own if its controller or manager is null.
  if (ui::PopupUIController* popup = GetPopupUIController()) popup->OnClose();
  if (_teamPanelManager) _teamPanelManager->CheckAndOpenTeamPanel(TeamTab::Join, TeamTab::None);
}

}  // namespace tilvane::teams
