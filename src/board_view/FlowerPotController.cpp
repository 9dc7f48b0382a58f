/*
 * Picks a pot's background sprite and joint from its neighbours, and later shrinks both with
 * delayed tweens kept as members so that they can be stopped.
 */
#include "board_view/FlowerPotController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {
namespace {

tween::Tween ShrinkAfterDelay(engine::Transform& transform) {
  engine::Transform* t = &transform;
  return tween::To<engine::Vector3>([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); },
                                    engine::Vector3{0.0f, 0.0f, 0.0f}, FlowerPotController::ShrinkDuration)
      .SetDelay(FlowerPotController::ShrinkDelay);
}

}  // namespace

void FlowerPotController::SetupBackground(bool hasRight, bool hasLeft, bool hasTop) {
  if (verticalConnection) verticalConnection->SetActive(hasTop);
  if (!spriteRenderer) return;
  // Sprites are named after the side where the neighbour stands: a pot with one only on its right
  // gets rightSprite.
  spriteRenderer->sprite = hasRight && hasLeft ? centerSprite
                           : hasRight          ? rightSprite
                           : hasLeft           ? leftSprite
                                               : singleSprite;
}

void FlowerPotController::DestroyBackground() {
  // The joint and the background shrink independently, so either may be absent.
  if (verticalConnection) _connectionShrink = ShrinkAfterDelay(verticalConnection->transform());
  if (spriteRenderer) _backgroundShrink = ShrinkAfterDelay(spriteRenderer->transform());
}

void FlowerPotController::OnDestroy() {
  // Both tweens write to transforms through plain pointers, so they are stopped before the view
  // goes.
  _connectionShrink.Kill();
  _backgroundShrink.Kill();
}

}  // namespace tilvane::board_view
