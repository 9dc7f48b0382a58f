/*
 * Builds the search popup's widgets and turns what the player does with them into events. Typing
 * raises the text event and then updates the search button; pressing the button raises the search
 * event. The popup sends no request itself: its manager listens to the events and switches the
 * hints through the setters. Listeners are added on enable and taken off on disable, so the two
 * methods must stay a pair.
 */
#include "teams/screens/TeamSearchPopUpController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamText.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::GameObject;

void BuildSearchPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {960, 1400});
  // Added before the search button is made, because that button reads its first sprite from this
  // component.
  auto& popup = root.AddComponent<TeamSearchPopUpController>();
  Label(panel, "Title", 50, {760, 100}, {0, 620}).SetText("Find a team");
  popup.inputField = &teamwidgets::TextInput(panel, "InputField", {600, 100}, {-130, 500}, "Team name or id");
  popup.searchButton = &teamwidgets::CaptionButton(panel, "SearchButton", popup.grayButtonSprite, "Search",
                                                   {220, 100}, {320, 500}, 36);
  GameObject& hint = Child(panel, "Hint");
  Place(hint, {820, 80}, {0, 400});
  Label(hint, "Text", 32, {820, 80}, {}).SetText("Type at least 3 letters of a team's name, or its id.");
  popup.hint = &hint;
  GameObject& noResult = Child(panel, "NoResultHint");
  Place(noResult, {820, 80}, {0, 400});
  Label(noResult, "Text", 34, {820, 80}, {}).SetText("No team was found.");
  // Both hints share one place, so this one starts hidden and the typing hint is seen first.
  popup.noResultHint = &noResult;
  noResult.SetActive(false);
  popup.container = &teamwidgets::VerticalList(panel, "Container", {840, 920}, {-0.0f, -120}, 14);
}

}  // namespace

void TeamSearchPopUpController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildSearchPopup, "TeamSearchPopUp");
}

void TeamSearchPopUpController::Inject(di::Injector& in) { in(_uiEventManager); }

void TeamSearchPopUpController::OnEnable() {
  // The field may already hold text when the popup is enabled, so the button is set from it and
  // not only from later changes.
  SetSearchButton(inputField != nullptr && Utf16Length(inputField->GetText()) >= 3);
  if (inputField != nullptr)
    _inputId = inputField->onValueChanged.Add([this](const std::string& text) { OnTextChanged(text); });
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(searchButton, [this] { _searchButtonPressed.Invoke(); }, true, 0.5f);
}

void TeamSearchPopUpController::OnDisable() {
  if (inputField != nullptr) inputField->onValueChanged.Remove(_inputId);
  // Clears every click listener of the button, including any added elsewhere; OnEnable puts this
  // class's own listener back.
  if (searchButton != nullptr) searchButton->onClick.Clear();
}

void TeamSearchPopUpController::OnTextChanged(const std::string& text) {
  // Listeners get the new text before the button can become usable, so a search started by a press
  // uses the current text.
  _idOrTeamNameChanged.Invoke(text);
  // "ab" counts 2 and keeps the button gray; "a😀" counts 3 and makes it usable.
  SetSearchButton(Utf16Length(text) >= 3);
}

void TeamSearchPopUpController::SetSearchButton(bool usable) {
  if (searchButton == nullptr) return;
  // Only the sprite depends on the image; a button without one still has its interactable state
  // changed below.
  if (auto* image = searchButton->gameObject().GetComponent<gui::Image>())
    image->sprite = usable ? blueButtonSprite : grayButtonSprite;
  searchButton->interactable = usable;
}

void TeamSearchPopUpController::SetActiveHint(bool active) {
  if (hint != nullptr) hint->SetActive(active);
}

void TeamSearchPopUpController::SetActiveNoResultHint(bool active) {
  if (noResultHint != nullptr) noResultHint->SetActive(active);
}

engine::Transform& TeamSearchPopUpController::GetTeamEntityParent() {
  return container != nullptr ? container->transform() : gameObject().transform();
}

}  // namespace tilvane::teams
