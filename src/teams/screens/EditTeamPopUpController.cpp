/*
 * Builds the edit popup's widgets in code and turns their input into events, without changing any
 * setting itself. A press or a typed description goes out through an event; the listener changes
 * its own model and hands the whole of it back to UpdateController, which redraws the form. Inject
 * has to run before OnEnable, because OnEnable hooks the buttons through the injected event
 * manager and draws the model given at creation.
 */
#include "teams/screens/EditTeamPopUpController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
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

// Runs as the template's builder: it adds the controller to the root and stores each widget it
// makes in the controller's public pointers, which the handlers and UpdateController rely on
// later.
void BuildEditPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {960, 1200});
  auto& popup = root.AddComponent<EditTeamPopUpController>();
  popup.parent = &panel;
  Label(panel, "Title", 48, {760, 90}, {0, 520}).SetText("Edit team");
  popup.teamName = &Label(panel, "TeamName", 44, {760, 80}, {0, 430});
  // The name is text a player chose, so markup in it must show as typed instead of styling the
  // label.
  popup.teamName->richText = false;
  Label(panel, "DescriptionTitle", 34, {760, 50}, {0, 350}).SetText("Description");
  popup.descriptionInput = &teamwidgets::TextInput(panel, "DescriptionInput", {760, 96}, {0, 280}, "Description");
  popup.teamBadgePreviewController = &teamwidgets::Badge(panel, "Badge", 130, {-230, 120}, true);
  popup.teamAvatarsSelectionOpenButton =
      &teamwidgets::CaptionButton(panel, "BadgeButton", "button_blue", "Change", {220, 80}, {-230, -10}, 32);
  popup.changeTeamTypeButton1 = &teamwidgets::CaptionButton(panel, "TypeLeft", "button_blue", "<", {80, 80}, {40, 120}, 40);
  popup.teamTypeText = &Label(panel, "TypeText", 36, {200, 80}, {200, 120});
  popup.changeTeamTypeButton2 = &teamwidgets::CaptionButton(panel, "TypeRight", "button_blue", ">", {80, 80}, {360, 120}, 40);
  Label(panel, "LevelTitle", 34, {360, 50}, {200, 40}).SetText("Minimum level");
  popup.decreaseMinLevelEntryButton = &teamwidgets::CaptionButton(panel, "LevelDown", "button_blue", "-", {80, 80}, {40, -40}, 48);
  popup.teamMinLevelEntryText = &Label(panel, "LevelText", 40, {200, 80}, {200, -40});
  popup.increaseMinLevelEntryButton = &teamwidgets::CaptionButton(panel, "LevelUp", "button_blue", "+", {80, 80}, {360, -40}, 48);
  popup.editTeamButton = &teamwidgets::CaptionButton(panel, "EditButton", "button_green", "Save", {420, 120}, {0, -420}, 46);
}

}  // namespace

void EditTeamPopUpController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildEditPopup, "EditTeamPopUp");
}

void EditTeamPopUpController::Inject(di::Injector& in) {
  // Takes the EditTeamModel handed to the factory; the injected services follow in a separate
  // chain.
  in.Arg(_model);
  in(_teamConfig)(_uiEventManager)(_teamAvatarsConfig);
}

void EditTeamPopUpController::OnEnable() {
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(editTeamButton, [this] { _editTeamButtonPressed.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(increaseMinLevelEntryButton, [this] { _increaseMinLevelEntry.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(decreaseMinLevelEntryButton, [this] { _decreaseMinLevelEntry.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(changeTeamTypeButton1, [this] { _teamTypeChanged.Invoke(); }, true, 0.5f);
    // Both arrows raise the same event: there are just two team types, so left and right each mean
    // "the other one".
    _uiEventManager->SetButtonListener(changeTeamTypeButton2, [this] { _teamTypeChanged.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(teamAvatarsSelectionOpenButton, [this] { _teamAvatarOpenButtonClicked.Invoke(); },
                                       true, 0.5f);
  }
  if (descriptionInput != nullptr)
    _descriptionId = descriptionInput->onValueChanged.Add([this](const std::string& text) {
      // Text changes are dropped while the panel is inactive in the hierarchy, so they can't
      // overwrite the listener's description. Without a panel pointer they go through.
      if (parent == nullptr || parent->ActiveInHierarchy()) _teamDescriptionChanged.Invoke(text);
    });
  // Draws from the stored model, so a popup that is enabled again shows the last values it was
  // given.
  UpdateController(_model);
}

void EditTeamPopUpController::OnDisable() {
  // Clear empties the whole click event, including listeners added elsewhere. Without it,
  // disabling and enabling again could leave old handlers beside the new ones.
  for (gui::Button* button : {editTeamButton, increaseMinLevelEntryButton, decreaseMinLevelEntryButton,
                              changeTeamTypeButton1, changeTeamTypeButton2, teamAvatarsSelectionOpenButton})
    if (button != nullptr) button->onClick.Clear();
  // Removes just the handler OnEnable added, by its id, and leaves other listeners of the input
  // field alone.
  if (descriptionInput != nullptr) descriptionInput->onValueChanged.Remove(_descriptionId);
}

// Replaces the stored model and redraws every field, whichever one changed. OnEnable passes _model
// itself, so the assignment must tolerate being given its own object. The type text and the badge
// also need their configuration and are skipped without it.
void EditTeamPopUpController::UpdateController(const EditTeamModel& model) {
  _model = model;
  if (teamName != nullptr) teamName->SetPlainText(model.TeamName);
  if (descriptionInput != nullptr) descriptionInput->SetText(model.TeamDescription);
  if (teamMinLevelEntryText != nullptr) teamMinLevelEntryText->SetText(std::to_string(model.TeamMinLevelEntry));
  if (teamTypeText != nullptr && _teamConfig != nullptr) teamTypeText->SetText(TeamTypeText(*_teamConfig, model.IsTeamPublic));
  if (teamBadgePreviewController != nullptr && _teamAvatarsConfig != nullptr)
    teamBadgePreviewController->UpdateController(BadgeOf(*_teamAvatarsConfig, model.AvatarID.ID));
}

}  // namespace tilvane::teams
