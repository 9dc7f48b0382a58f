/*
 * Keeps one working name in _name: loaded from the settings at start, replaced on each edit,
 * written back on confirm. Confirm and Cancel both pass through ClosePopup, which either shows the
 * force-name message or goes on to Close. _closed is set only in Close, so a forced popup that
 * refused to close still answers its buttons.
 */
#include "meta/flow/NameInputPopupController.h"

#include "app/config/DesignConfigs.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/InputField.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "platform/gui/Text.h"
#include "server/ProfileManager.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"

namespace tilvane::meta {

void NameInputPopupController::Inject(di::Injector& in) {
  // The order follows the factory's parameters: type, in-task, forced. The last two are both bool,
  // so swapping them would still compile.
  in.Arg(_type).Arg(_isInTask).Arg(_isForce).Optional(_playerPrefsManager).Optional(_designConfigs);
  in.Optional(_profileManager).Optional(_analyticsEventEmitter).Optional(_uiEventManager).Optional(_uiMessageManager);
}

void NameInputPopupController::Start() {
  // A second run would add the listeners again and put the saved name over the typed one.
  if (_started) return;
  _started = true;
  if (_playerPrefsManager && _playerPrefsManager->SettingsData)
    _name = _type == NameInputType::Cat ? _playerPrefsManager->SettingsData->CatName() : _playerPrefsManager->SettingsData->PlayerName();
  if (playerTitle) playerTitle->SetActive(_type == NameInputType::Player);
  if (catTitle) catTitle->SetActive(_type == NameInputType::Cat);
  if (inputValue) inputValue->SetPlainText(_name);
  if (inputField) {
    if (_designConfigs) inputField->characterLimit = _designConfigs->nameLength;
    // Filled without notifying and before the listener is added, so the saved name does not count
    // as typing and report step 12.
    inputField->SetTextWithoutNotify(_name);
    inputField->onValueChanged.Add([this](const std::string& text) { OnInputValueChanged(text); });
    inputField->ActivateInputField();
  }
  if (_uiEventManager) {
    _uiEventManager->SetButtonListener(confirmButton, [this] { Confirm(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(cancelButton, [this] { Cancel(); }, true, 0.5f);
  } else {
    if (confirmButton) confirmButton->onClick.Add([this] { Confirm(); });
    if (cancelButton) cancelButton->onClick.Add([this] { Cancel(); });
  }
}

void NameInputPopupController::OnInputValueChanged(const std::string& text) {
  _name = text;
  if (inputValue) inputValue->SetPlainText(text);
  // The name is already stored here, so this return skips only the tutorial report.
  if (_isTypingEventSent || !_isInTask || _type != NameInputType::Player) return;
  _isTypingEventSent = true;
  if (_analyticsEventEmitter) _analyticsEventEmitter->Tutorial().OnTutorialStep(12);
}

void NameInputPopupController::SetName(std::string name) {
  if (!inputField) {
    _name = std::move(name);
    return;
  }
  // The field cuts the text to its limit; the name is what it kept.
  inputField->SetText(name);
  _name = inputField->GetText();
}

void NameInputPopupController::Confirm() {
  if (_closed) return;
  // Written before the profile update, which is passed no name.
  if (_playerPrefsManager && _playerPrefsManager->SettingsData) {
    if (_type == NameInputType::Cat) _playerPrefsManager->SettingsData->SetCatName(_name);
    else _playerPrefsManager->SettingsData->SetPlayerName(_name);
  }
  // An empty name (a forced popup that stays open) is never pushed to the profile.
  if (_type == NameInputType::Player && _profileManager && !_name.empty()) _profileManager->TryUpdateDisplayName();
  if (_type == NameInputType::Player && _isInTask && _analyticsEventEmitter)
    _analyticsEventEmitter->Tutorial().OnTutorialStep(13);
  ClosePopup();
}

void NameInputPopupController::Cancel() {
  if (_closed) return;
  ClosePopup();
}

void NameInputPopupController::ClosePopup() {
  // Forced with "" stays open; forced with "Al" closes, and so does an unforced popup with "".
  if (_isForce && _name.empty()) {
    if (_uiMessageManager) _uiMessageManager->Show(ui::UIMessage::ShowForceNameInput, nullptr);
    return;
  }
  Close();
}

void NameInputPopupController::Close() {
  // Set before anything is notified, so a listener that calls Confirm or Cancel returns at once.
  _closed = true;
  Closed.Invoke();
  // Moved to a local so that an action which subscribes another cannot disturb the loop; one added
  // that late is not run.
  auto actions = std::move(_onClose);
  _onClose.clear();
  for (auto& action : actions)
    if (action) action();
  if (engine::Engine::HasCurrent() && !gameObject().IsDestroying()) engine::Engine::Current().Destroy(gameObject());
}

}  // namespace tilvane::meta
