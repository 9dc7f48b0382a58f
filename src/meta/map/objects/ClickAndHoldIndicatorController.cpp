/*
 * Drives fillAmount from 0 to 1 with one tween whose length and easing come from the
 * configuration. StartFilling restarts the ring at a new place, and either the tween's completion
 * or StopFilling ends the hold sound. The tween's callbacks reach the indicator through a Ref,
 * since it may be destroyed first.
 */
#include "meta/map/objects/ClickAndHoldIndicatorController.h"

#include "app/audio/UiSfxManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

void ClickAndHoldIndicatorController::Inject(di::Injector& in) { in.Optional(metaGameConfigs).Optional(uiSfxManager); }

void ClickAndHoldIndicatorController::StartFilling(engine::Vector3 position, std::function<void()> onComplete) {
  // An earlier fill must end first, or two tweens would write fillAmount at once.
  _fillTweener.Kill();
  const engine::Vector3 here = transform().Position();
  // The ring keeps its own z, and so its depth in the scene.
  transform().SetPosition({position.x, position.y, here.z});
  fillAmount = 0;
  if (fillBackground) fillBackground->SetActive(true);
  const float duration = metaGameConfigs ? metaGameConfigs->clickAndHoldIndicatorFillAnimation.Duration : 0.0f;
  const tween::Ease ease = metaGameConfigs ? metaGameConfigs->clickAndHoldIndicatorFillAnimation.Easing : tween::Ease::Linear;
  _filling = true;
  engine::Ref<ClickAndHoldIndicatorController> self(this);
  _fillTweener = tween::To<float>([self] { return self ? self->fillAmount : 1.0f; },
                                  [self](float v) { if (self) self->fillAmount = v; }, 1.0f, duration)
                     .SetEase(ease)
                     .OnComplete([self, done = std::move(onComplete)] {
                       if (!self) return;
                       // The flag and the sound are settled before the callback, so it sees
                       // IsFilling as false and may start another fill.
                       self->_filling = false;
                       if (self->uiSfxManager) self->uiSfxManager->StopHoldItemSfx();
                       if (done) done();
                     });
  if (uiSfxManager) uiSfxManager->PlayHoldItemSfx();
}

void ClickAndHoldIndicatorController::StopFilling() {
  _fillTweener.Kill();
  _filling = false;
  fillAmount = 0;
  if (fillBackground) fillBackground->SetActive(false);
  if (uiSfxManager) uiSfxManager->StopHoldItemSfx();
}

}  // namespace tilvane::meta
