/*
 * Sets or fades the opacity of the sprites and skeletons under the object. A fade first records
 * each renderer's current alpha in _from, and Update then blends from those values to the target;
 * a _duration above 0 is what marks a fade as running. Setting the alpha at once cancels the fade,
 * so Update cannot overwrite it.
 */
#include "board_view/EntityAnimationController.h"

#include <algorithm>

#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::board_view {

namespace {
float* AlphaOf(engine::Component* renderer) {
  if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) return &sprite->color.a;
  if (auto* skeleton = dynamic_cast<anim::SkeletonAnimation*>(renderer)) return &skeleton->color.a;
  return nullptr;
}
}  // namespace

std::vector<EntityAnimationController::Start> EntityAnimationController::Collect() const {
  std::vector<Start> found;
  for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
    found.push_back({sprite, sprite->color.a});
  for (auto* skeleton : gameObject().GetComponentsInChildren<anim::SkeletonAnimation>(true))
    found.push_back({skeleton, skeleton->color.a});
  return found;
}

void EntityAnimationController::SetSpritesAlpha(float alpha) {
  _duration = 0.0f;
  _from.clear();
  for (const Start& s : Collect())
    if (float* a = AlphaOf(s.renderer)) *a = alpha;
}

void EntityAnimationController::FadeSprites(float alpha, float duration) {
  if (duration <= 0.0f) {
    SetSpritesAlpha(alpha);
    return;
  }
  // Taken anew for each fade, so one that replaces another continues from the opacity reached so
  // far.
  _from = Collect();
  _target = alpha;
  _elapsed = 0.0f;
  _duration = duration;
}

void EntityAnimationController::Update() {
  if (_duration <= 0.0f) return;
  _elapsed += core::Time::DeltaTime();
  // Capped at 1, so a long last frame cannot overshoot the target.
  Apply(std::min(1.0f, _elapsed / _duration));
  if (_elapsed >= _duration) {
    _duration = 0.0f;
    _from.clear();
  }
}

void EntityAnimationController::Apply(float progress) {
  // Each renderer keeps its own start: going to 1, one at 0.4 is at 0.7 halfway while one at 0 is
  // at 0.5.
  for (const Start& s : _from)
    if (float* a = AlphaOf(s.renderer)) *a = s.alpha + (_target - s.alpha) * progress;
}

}  // namespace tilvane::board_view
