/*
 * A nonzero handler id means the touch subscription is held, and both enabling and late injection
 * go through the same guarded subscribe.
 */
#include "ui/kit/BubbleCloseBehaviour.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void BubbleCloseBehaviour::Inject(di::Injector& in) {
  in(_uiEventManager);
  // Enabling may have come before injection and returned without a manager, so the subscription is
  // made here.
  if (IsActiveAndEnabled()) OnEnable();
}

void BubbleCloseBehaviour::OnEnable() {
  if (_uiEventManager == nullptr || _handler != 0) return;
  _closing = false;
  _handler = _uiEventManager->OnPointerDown.Add([this] { Close(); });
}

void BubbleCloseBehaviour::OnDisable() {
  if (_uiEventManager != nullptr && _handler != 0) _uiEventManager->OnPointerDown.Remove(_handler);
  _handler = 0;
}

void BubbleCloseBehaviour::Close() {
  if (_closing) return;
  // Stays set until the next enable subscribes again, so further touches start no second fade.
  _closing = true;
  // The object may be gone by the time the fade ends.
  engine::Ref<BubbleCloseBehaviour> alive(this);
  if (canvasGroup == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  gui::DOFade(*canvasGroup, 0.0f, fadeAnimation.Duration)
      .SetDelay(fadeAnimation.Delay)
      .SetEase(fadeAnimation.Easing)
      .OnComplete([alive] {
        if (BubbleCloseBehaviour* self = alive.Get()) self->gameObject().SetActive(false);
      });
}

}  // namespace tilvane::ui
