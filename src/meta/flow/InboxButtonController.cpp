/*
 * Connects the inbox button to the letter manager's count and to the popup queue. While enabled it
 * rewrites its label on each count update, and a tap asks the popup manager for the letter popup.
 * All three services are optional, and a missing one only turns off its own part.
 */
#include "meta/flow/InboxButtonController.h"

#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void InboxButtonController::Inject(di::Injector& in) {
  in.Optional(_popupManager).Optional(_uiEventManager).Optional(_letterManager);
}

// Keeps the label to two characters: 9 gives "9", while 10 and above give "9+".
std::string InboxButtonController::CountText(int letters) { return letters > 9 ? "9+" : std::to_string(letters); }

void InboxButtonController::Start() {
  if (button == nullptr) button = gameObject().GetComponent<gui::Button>();
  // With no button assigned or found on the object there is nothing to listen to, but the count
  // label still works.
  if (button == nullptr) return;
  const engine::Ref<InboxButtonController> self(this);
  auto click = [self] {
    if (InboxButtonController* inbox = self.Get()) inbox->OnClick();
  };
  // Without the UI event manager the click is added straight to the button, so the tap still opens
  // the inbox.
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click, true, 0.5f);
  else button->onClick.Add(click);
}

void InboxButtonController::OnEnable() {
  if (_letterManager == nullptr) return;
  const engine::Ref<InboxButtonController> self(this);
  _countHandler = _letterManager->LetterCountUpdated.Add([self] {
    if (InboxButtonController* inbox = self.Get()) inbox->ShowCount();
  });
  // Updates raised while the button was disabled were not heard, so the label is refreshed right
  // after subscribing.
  ShowCount();
}

void InboxButtonController::OnDisable() {
  if (_letterManager != nullptr && _countHandler != 0) _letterManager->LetterCountUpdated.Remove(_countHandler);
  // Zero means not subscribed, so a repeated disable does not remove a stale id.
  _countHandler = 0;
}

void InboxButtonController::ShowCount() {
  if (unreadLetterText != nullptr && _letterManager != nullptr) unreadLetterText->SetText(CountText(_letterManager->GetLettersCount()));
}

void InboxButtonController::OnClick() {
  if (_popupManager != nullptr) _popupManager->ShowPopup<LetterPopupHandler>();
}

}  // namespace tilvane::meta
