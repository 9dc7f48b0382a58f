/*
 * Connects a tab's button to the state of the team panel. A press travels from the gui button
 * through ButtonPressed to the tab view, which passes on the type of its page's state. The look
 * comes back separately, when the black board reports a state change or the page is closed.
 * Handlers are added in OnEnable and taken off in OnDisable, so Inject has to run before the
 * component is enabled.
 */
#include "teams/screens/TabViews.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "teams/state/TeamBlackBoardEvents.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

void TabButtonController::Inject(di::Injector& in) { in(_uiEventManager); }

void TabButtonController::OnEnable() {
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(button, [this] { ButtonPressed.Invoke(); }, true, 0.5f);
}

void TabButtonController::OnDisable() {
  if (button != nullptr) button->onClick.Clear();
}

void TabButtonController::GoToPressedState() { ApplyLook(buttonPressedSprite, buttonPressedTextColor, false); }

void TabButtonController::GoToUnPressedState() { ApplyLook(buttonUnPressedSprite, buttonUnPressedTextColor, true); }

// The caption is coloured before the button is checked, so a template without a button still
// changes its text.
void TabButtonController::ApplyLook(const std::string& sprite, const engine::Color& textColor, bool pressable) {
  if (text != nullptr) text->color = textColor;
  if (button == nullptr) return;
  if (auto* image = button->gameObject().GetComponent<gui::Image>()) image->sprite = sprite;
  button->SetEnabled(pressable);
}

void TeamTabBaseController::Inject(di::Injector& in) { in(_teamBlackBoardEvents); }

void TeamTabBaseController::OnEnable() {
  if (tabButtonController != nullptr)
    _buttonId = tabButtonController->ButtonPressed.Add([this] { OnButtonControllerClicked(); });
  if (_teamBlackBoardEvents != nullptr)
    _stateChangedId =
        _teamBlackBoardEvents->OnStateChanged.Add([this](const std::type_info& type) { OnStateChanged(type); });
  OnEnabled();
}

void TeamTabBaseController::OnDisable() {
  if (tabButtonController != nullptr) tabButtonController->ButtonPressed.Remove(_buttonId);
  if (_teamBlackBoardEvents != nullptr) _teamBlackBoardEvents->OnStateChanged.Remove(_stateChangedId);
  OnDisabled();
}

// The root is switched on before PageOpened is raised, so its listeners find the page active.
// Opening does not set the pressed look; that comes from OnStateChanged, while closing resets the
// look here.
void TeamTabBaseController::SetActive(bool active) {
  if (parent != nullptr) parent->SetActive(active);
  if (active) {
    PageOpened.Invoke();
  } else {
    if (tabButtonController != nullptr) tabButtonController->GoToUnPressedState();
    PageClosed.Invoke();
  }
}

void TeamTabBaseController::OnStateChanged(const std::type_info& stateType) {
  if (tabButtonController == nullptr) return;
  if (stateType == StateType())
    tabButtonController->GoToPressedState();
  else
    tabButtonController->GoToUnPressedState();
}

}  // namespace tilvane::teams
