/*
 * Decides from the wardrobe manager's phase whether the button shows and what a tap opens. Start
 * only wires the tap; visibility changes when SetActiveState is called, so it has to be called
 * again after the phase changes.
 */
#include "meta/flow/WardrobeButtonController.h"

#include "live_events/WardrobeManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void WardrobeButtonController::Inject(di::Injector& in) {
  in.Optional(_wardrobeManager).Optional(_uiEventManager).Optional(_uiMessageManager).Optional(_popupManager);
}

void WardrobeButtonController::Start() {
  // A button set beforehand wins; the lookup on the own object is the fallback.
  if (button == nullptr) button = gameObject().GetComponent<gui::Button>();
  if (_uiEventManager != nullptr && button != nullptr) _uiEventManager->SetButtonListener(button, [this] { OnClick(); }, true, 0.5f);
}

void WardrobeButtonController::SetActiveState() {
  // Asks with false rather than _forceNoActivation, so a tutorial that forces the wardrobe popup
  // does not affect visibility.
  const bool shown = _wardrobeManager != nullptr &&
                     (_wardrobeManager->GetCurrentPopupHandlerType(false) != live_events::WardrobePopupKind::None ||
                      _wardrobeManager->IsInPreActivationPhase());
  gameObject().SetActive(shown);
}

void WardrobeButtonController::OnClick() {
  if (!_forceDisableClickAction && _wardrobeManager != nullptr) {
    if (_wardrobeManager->IsInPreActivationPhase()) {
      if (_uiMessageManager != nullptr) _uiMessageManager->Show(ui::UIMessage::ShowWardrobePreActive);
    } else if (_popupManager != nullptr) {
      switch (_wardrobeManager->GetCurrentPopupHandlerType(_forceNoActivation)) {
        case live_events::WardrobePopupKind::Activation: _popupManager->ShowPopup<WardrobeActivationPopupHandler>(false); break;
        case live_events::WardrobePopupKind::Wardrobe: _popupManager->ShowPopup<WardrobePopupHandler>(false); break;
        case live_events::WardrobePopupKind::None: break;
      }
    }
  }
  // Raised after the popup request and outside the checks, so listeners hear a tap even when its
  // action is switched off.
  Clicked.Invoke();
}

}  // namespace tilvane::meta
