/*
 * Builds the create page's widgets and turns clicks and typing into events. The entered values are
 * kept by CreateTeamTabManager, which listens to those events and sends the values back through
 * UpdateController. BuildPage has to fill the widget pointers before the page can show or report
 * anything. OnEnabled attaches the listeners and OnDisabled takes them off, so the two must run in
 * pairs.
 */
#include "teams/screens/CreateTeamTabController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

std::string TeamTypeText(const TeamConfig& config, bool isPublic) {
  const auto& entry = isPublic ? config.localizedStringPublicTeamType : config.localizedStringPrivateTeamType;
  // The config's text wins; the English word is used only when its entry is empty.
  if (!entry.defaultValue.empty()) return entry.defaultValue;
  return isPublic ? "Open" : "Closed";
}

void CreateTeamTabController::BuildPage(GameObject& page) {
  Label(page, "NameTitle", 36, {760, 50}, {0, 470}).SetText("Team name");
  nameInput = &teamwidgets::TextInput(page, "NameInput", {760, 96}, {0, 400}, "Name");
  Label(page, "DescriptionTitle", 36, {760, 50}, {0, 320}).SetText("Description");
  descriptionInput = &teamwidgets::TextInput(page, "DescriptionInput", {760, 96}, {0, 250}, "Description");
  Label(page, "BadgeTitle", 36, {300, 50}, {-230, 160}).SetText("Badge");
  avatar = &teamwidgets::Badge(page, "Badge", 130, {-230, 70}, true);
  teamAvatarsSelectionOpenButton = &teamwidgets::CaptionButton(page, "BadgeButton", "button_blue", "Change", {220, 80}, {-230, -40}, 32);
  Label(page, "TypeTitle", 36, {360, 50}, {200, 160}).SetText("Type");
  changeTeamTypeButton1 = &teamwidgets::CaptionButton(page, "TypeLeft", "button_blue", "<", {80, 80}, {40, 80}, 40);
  teamTypeText = &Label(page, "TypeText", 36, {200, 80}, {200, 80});
  changeTeamTypeButton2 = &teamwidgets::CaptionButton(page, "TypeRight", "button_blue", ">", {80, 80}, {360, 80}, 40);
  Label(page, "LevelTitle", 36, {360, 50}, {200, 0}).SetText("Minimum level");
  decreaseMinLevelEntryButton = &teamwidgets::CaptionButton(page, "LevelDown", "button_blue", "-", {80, 80}, {40, -80}, 48);
  teamMinLevelEntryText = &Label(page, "LevelText", 40, {200, 80}, {200, -80});
  increaseMinLevelEntryButton = &teamwidgets::CaptionButton(page, "LevelUp", "button_blue", "+", {80, 80}, {360, -80}, 48);
  // Starts with the inactive look, which fits the empty name of a new page.
  createTeamButton = &teamwidgets::CaptionButton(page, "CreateButton", deactiveButtonSprite, "Create", {420, 120}, {0, -300}, 46);
  GameObject& cost = Child(page, "Cost");
  Place(cost, {300, 60}, {0, -400});
  GameObject& coin = Child(cost, "Coin");
  Place(coin, {50, 50}, {-80, 0});
  Picture(coin, "icon_coin");
  teamCreationCostText = &Label(cost, "CostText", 40, {160, 60}, {30, 0});
}

void CreateTeamTabController::Inject(di::Injector& in) {
  TeamTabBaseController::Inject(in);
  in(_teamConfig)(_uiEventManager);
}

void CreateTeamTabController::OnEnabled() {
  if (_teamConfig != nullptr && teamCreationCostText != nullptr)
    teamCreationCostText->SetText(std::to_string(_teamConfig->teamCreationCost));
  if (createTeamButton != nullptr) createTeamButton->onClick.Add([this] { _createTeamButtonPressed.Invoke(); });
  if (_uiEventManager != nullptr) {
    // Both arrows raise the same event: there are only two types, so a step either way leads to
    // the other one.
    _uiEventManager->SetButtonListener(changeTeamTypeButton1, [this] { _teamTypeChanged.Invoke(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(changeTeamTypeButton2, [this] { _teamTypeChanged.Invoke(); }, true, 0.5f);
  }
  if (nameInput != nullptr) {
    // The text goes out as typed. The manager trims it and writes it back through
    // UpdateController, which can raise this event again from inside the handler.
    _nameId = nameInput->onValueChanged.Add([this](const std::string& text) { _teamNameChanged.Invoke(text); });
    if (_teamConfig != nullptr) nameInput->characterLimit = _teamConfig->teamNameCharacterLimit;
  }
  if (descriptionInput != nullptr) {
    _descriptionId =
        descriptionInput->onValueChanged.Add([this](const std::string& text) { _teamDescriptionChanged.Invoke(text); });
    if (_teamConfig != nullptr) descriptionInput->characterLimit = _teamConfig->teamDescriptionCharacterLimit;
  }
  if (increaseMinLevelEntryButton != nullptr)
    increaseMinLevelEntryButton->onClick.Add([this] { _increaseMinLevelEntry.Invoke(); });
  if (decreaseMinLevelEntryButton != nullptr)
    decreaseMinLevelEntryButton->onClick.Add([this] { _decreaseMinLevelEntry.Invoke(); });
  if (teamAvatarsSelectionOpenButton != nullptr)
    teamAvatarsSelectionOpenButton->onClick.Add([this] { _teamAvatarOpenButtonClicked.Invoke(); });
}

void CreateTeamTabController::OnDisabled() {
  // The IDs of the click listeners are not kept, so each button's onClick is emptied whole, along
  // with listeners added from elsewhere. If they stayed, the next enabling would add a second set
  // and one tap on "+" would raise the level twice.
  for (gui::Button* button : {createTeamButton, changeTeamTypeButton1, changeTeamTypeButton2, increaseMinLevelEntryButton,
                              decreaseMinLevelEntryButton, teamAvatarsSelectionOpenButton})
    if (button != nullptr) button->onClick.Clear();
  // The inputs lose only this page's own listener, found by its ID.
  if (nameInput != nullptr) nameInput->onValueChanged.Remove(_nameId);
  if (descriptionInput != nullptr) descriptionInput->onValueChanged.Remove(_descriptionId);
}

// While the manager is subscribed, a name that differs from the input's text makes SetText run the
// name handler, and through it a nested call of this method, before the lines below. The nested
// call works on a model of its own; the outer one then finishes with its model, whose other values
// are the same.
void CreateTeamTabController::UpdateController(const CreateTeamTabModel& model) {
  // Setting the text the input already holds reports nothing; another text reports a change, as typing does.
  if (nameInput != nullptr) nameInput->SetText(model.TeamName);
  if (descriptionInput != nullptr) descriptionInput->SetText(model.TeamDescription);
  if (teamMinLevelEntryText != nullptr) teamMinLevelEntryText->SetText(std::to_string(model.TeamMinLevelEntry));
  if (teamTypeText != nullptr && _teamConfig != nullptr) teamTypeText->SetText(TeamTypeText(*_teamConfig, model.IsTeamPublic));
  if (avatar != nullptr) avatar->UpdateController(model.TeamBadgeModel);
}

// Changes the picture only. Clicks still reach the manager, which checks the name itself at the
// press.
void CreateTeamTabController::ChangeConfirmButtonSprite(bool isActive) {
  if (createTeamButton == nullptr) return;
  if (auto* image = createTeamButton->gameObject().GetComponent<gui::Image>())
    image->sprite = isActive ? activeButtonSprite : deactiveButtonSprite;
}

}  // namespace tilvane::teams
