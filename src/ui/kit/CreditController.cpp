/*
 * Connects the button and chains the scroll tween, an empty tween that serves as a timer, and the
 * removal of the object. The callbacks hold Refs because the button can destroy the view while a
 * tween is still running.
 */
#include "ui/kit/CreditController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/ScrollRect.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {

void CreditController::Start() {
  engine::Ref<CreditController> alive(this);
  if (button != nullptr) button->onClick.Add([alive] {
    if (CreditController* self = alive.Get()) engine::Destroy(self->gameObject());
  });
  // Without a scroll view no tween starts, so only the button ends the credits.
  if (scrollRect == nullptr) return;
  engine::Ref<gui::ScrollRect> scroll(scrollRect);
  // Position 0 is the bottom. Left alone, the view goes after 1 + 60 + 1 = 62 seconds.
  tween::To<float>([scroll] { return scroll ? scroll->VerticalNormalizedPosition() : 0.0f; },
                   [scroll](float value) {
                     if (gui::ScrollRect* rect = scroll.Get()) rect->SetVerticalNormalizedPosition(value);
                   },
                   0.0f, ScrollSeconds)
      .SetDelay(StartDelay)
      .SetEase(tween::Ease::Linear)
      .OnComplete([alive] {
        if (!alive) return;
        // The pause after the last line, then the view goes.
        tween::Virtual<float>(0.0f, 1.0f, EndDelay, [](float) {}).OnComplete([alive] {
          if (CreditController* self = alive.Get()) engine::Destroy(self->gameObject());
        });
      });
}

}  // namespace tilvane::ui
