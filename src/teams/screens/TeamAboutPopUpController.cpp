/*
 * Builds the popup's widgets in code and fills them from a model. BuildAboutPopup is registered as
 * the template; it creates the panel and gives the controller pointers to the widgets. The model
 * arrives as an argument of the creation, is drawn when the popup is enabled, and is kept, so an
 * edit changes the kept copy and draws it again. Presses of the edit and leave buttons just raise
 * events, to which TeamAboutInfoManager adds the handlers.
 */
#include "teams/screens/TeamAboutPopUpController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

// Only the value's text is returned, since the caption is written once here and not changed later.
gui::Text& Field(GameObject& panel, const char* name, const char* caption, float y) {
  GameObject& line = Child(panel, name);
  Place(line, {820, 54}, {0, y});
  Label(line, "Caption", 32, {400, 54}, {-210, 0}).SetText(caption);
  return Label(line, "Value", 32, {400, 54}, {210, 0});
}

void BuildAboutPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {960, 1300});
  auto& popup = root.AddComponent<TeamAboutPopUpController>();
  popup.badge = &teamwidgets::Badge(panel, "Badge", 160, {-300, 490});
  popup.teamNameText = &Label(panel, "TeamName", 48, {540, 80}, {80, 520});
  popup.teamTypeText = &Label(panel, "TeamType", 32, {540, 50}, {80, 450});
  popup.descriptionText = &Label(panel, "Description", 30, {820, 140}, {0, 320});
  // The five rows step down by 70 (200, 130, 60, -10, -80); with a row height of 54 that leaves 16
  // between them.
  popup.teamMemebersCountText = &Field(panel, "Members", "Members", 200);
  popup.requiredEntryLevelText = &Field(panel, "RequiredLevel", "Minimum level", 130);
  popup.teamScoreText = &Field(panel, "Score", "Score", 60);
  popup.teamWeeklyHelpCountText = &Field(panel, "WeeklyHelps", "Weekly helps", -10);
  popup.teamIDText = &Field(panel, "TeamID", "Team id", -80);
  popup.editButton = &teamwidgets::CaptionButton(panel, "EditButton", "button_blue", "Edit", {340, 110}, {-200, -480}, 40);
  popup.leaveTeamButton =
      &teamwidgets::CaptionButton(panel, "LeaveButton", "button_red", "Leave", {340, 110}, {200, -480}, 40);
}

}  // namespace

void TeamAboutPopUpController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildAboutPopup, "TeamAboutPopUp");
}

void TeamAboutPopUpController::Inject(di::Injector& in) {
  // Takes the model given to the factory's Create; the line after it takes the shared services.
  in.Arg(_model);
  in(_uiEventManager)(_teamConfig)(_teamAvatarsConfig);
}

void TeamAboutPopUpController::OnEnable() {
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(editButton, [this] { EditButtonClicked.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(leaveTeamButton, [this] { LeaveTeamButtonClicked.Invoke(); }, true, 0.5f);
  }
  // The fields are filled here because the model is known only after injection, not when the
  // template is built.
  UpdateController(_model);
}

void TeamAboutPopUpController::OnDisable() {
  if (editButton != nullptr) editButton->onClick.Clear();
  if (leaveTeamButton != nullptr) leaveTeamButton->onClick.Clear();
}

void TeamAboutPopUpController::ShowBadge(int id) {
  // Without a catalogue the badge keeps the sprites it had.
  if (badge != nullptr && _teamAvatarsConfig != nullptr) badge->UpdateController(BadgeOf(*_teamAvatarsConfig, id));
}

void TeamAboutPopUpController::UpdateController(const TeamAboutPopUpModel& model) {
  // OnEnable and UpdateControllerOnEdit pass _model itself, so this can be a self-assignment,
  // which leaves the values as they are.
  _model = model;
  if (teamNameText != nullptr) teamNameText->SetPlainText(model.TeamName);
  if (descriptionText != nullptr) descriptionText->SetPlainText(model.Discription());
  // This line uses SetText because its words come from the team config, not from a player or a
  // team record.
  if (teamTypeText != nullptr && _teamConfig != nullptr) teamTypeText->SetText(TeamTypeText(*_teamConfig, model.IsPublic));
  ShowBadge(model.Avatar.ID);
  if (requiredEntryLevelText != nullptr) requiredEntryLevelText->SetPlainText(model.RequiredEntryLevel);
  if (teamMemebersCountText != nullptr) teamMemebersCountText->SetPlainText(model.TeamMemebersCount);
  if (teamScoreText != nullptr) teamScoreText->SetPlainText(model.TeamScore);
  if (teamWeeklyHelpCountText != nullptr) teamWeeklyHelpCountText->SetPlainText(model.TeamWeeklyHelpCount);
  if (teamIDText != nullptr) teamIDText->SetPlainText(model.TeamID);
  if (editButton != nullptr) editButton->gameObject().SetActive(model.IsEditButtonActive);
}

// Changes just the fields an edit can touch; members, score, weekly helps, id and the edit
// button's flag stay as the server last gave them. The level becomes text on the way, so 15 is
// kept as "15".
void TeamAboutPopUpController::UpdateControllerOnEdit(const TeamEdited& edited) {
  _model.TeamName = edited.TeamName;
  _model.Avatar = edited.AvatarID;
  _model.SetDiscription(edited.TeamDescription);
  _model.RequiredEntryLevel = std::to_string(edited.TeamMinLevelEntry);
  _model.IsPublic = edited.IsTeamPublic;
  UpdateController(_model);
}

}  // namespace tilvane::teams
