/*
 * Shows and hides a slot's selection frame and runs its endless fade, which ends only when killed.
 */
#include "board_view/FrameController.h"

#include "board/model/data/AnimationsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void FrameController::ShowFrame() {
  if (!frame) return;
  frame->SetActive(true);
  // Stops an earlier pulse first, so two tweens never drive the same opacity.
  _pulse.Kill();
  auto* sprite = frame->GetComponent<engine::SpriteRenderer>();
  if (!sprite || !_animations) return;
  // A stopped pulse can leave the sprite half faded; each new one starts from opaque.
  sprite->color.a = 1.0f;
  _pulse = tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, 0.0f,
                            _animations->SlotFrameFadeAnimation.Duration)
               .SetLoops(-1, tween::LoopType::Yoyo);
}

void FrameController::HideFrame() {
  _pulse.Kill();
  if (frame) frame->SetActive(false);
}

bool FrameController::IsFrameShown() const { return frame && frame->ActiveSelf(); }

}  // namespace tilvane::board_view
