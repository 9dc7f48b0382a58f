/*
 * Passes skin and animation requests for the lava quest's figures and platforms on to their
 * skeletons. PlayWin and PlayLose set the mask first and then start their animation on track 0,
 * without looping. The requested names are stored before the skeleton is tested, so they can be
 * read back even from a figure that has none.
 */
#include "live_events/screens/LavaQuestViews.h"

#include "platform/anim/AnimationState.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

namespace {
constexpr float AppearSeconds = 0.3f;
}

void LavaQuestUserController::SetSkin(const char* skin) {
  _skin = skin;
  if (skeleton) skeleton->SetSkin(skin);
}

void LavaQuestUserController::Play(const char* animation) {
  _animation = animation;
  if (skeleton) skeleton->GetAnimationState().SetAnimation(0, animation, false);
}

void LavaQuestUserController::PlayWin() {
  if (mask) mask->SetActive(false);
  if (maskImage) maskImage->color.a = 0.0f;
  Play("win");
}

void LavaQuestUserController::PlayLose() {
  if (mask) mask->SetActive(true);
  if (maskImage) maskImage->color.a = 1.0f;
  if (loseEffects) loseEffects->Play();
  Play("lose");
}

void LavaQuestUserController::ScaleUp() {
  gameObject().SetActive(true);
  // Starting from zero width and height gives the tween its range; OutBack passes 1 briefly before
  // settling there.
  transform().SetLocalScale({0, 0, 1});
  gui::DOScale(transform(), 1.0f, AppearSeconds).SetEase(tween::Ease::OutBack);
}

void LavaQuestPlatformController::Play(const std::string& animation) {
  _animation = animation;
  if (skeleton) skeleton->GetAnimationState().SetAnimation(0, animation, false);
}

engine::Transform* LavaQuestPlatformController::NextLavaPoint() {
  if (lavaPoints.empty()) return standingArea;
  // The counter only grows and the modulo wraps it: with three points, successive calls use
  // indices 0, 1, 2 and then 0 again.
  engine::Transform* point = lavaPoints[_nextLavaPoint % lavaPoints.size()];
  ++_nextLavaPoint;
  return point;
}

}  // namespace tilvane::live_events
