#include "meta/flow/InboxButtonController.h"

#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void InboxButtonController::Inject(di::Injector& in) { in.Optional(_popupManager).Optional(_uiEventManager); }

void InboxButtonController::Start() {
  gui::Button* button = gameObject().GetComponent<gui::Button>();
  if (button == nullptr) return;
  const engine::Ref<InboxButtonController> self(this);
  auto click = [self] {
    if (InboxButtonController* inbox = self.Get()) inbox->OnClick();
  };
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, click, true, 0.5f);
  else button->onClick.Add(click);
}

void InboxButtonController::OnClick() {
  if (_popupManager != nullptr) _popupManager->ShowPopup<LetterPopupHandler>();
}

}  // namespace tilvane::meta
