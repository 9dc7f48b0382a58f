/*
 * Plays a lock's press animation as one tween sequence on the component's own transform, with the
 * resting pose captured once beforehand, so that a replay or destruction can cut the sequence
 * short by its target.
 */
#include "live_events/screens/LockAnimationController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

namespace tilvane::live_events {

void LockAnimationController::Start() { TakeOriginals(); }

void LockAnimationController::TakeOriginals() {
  // Taken once only: a capture during a running shake would make a half-grown scale the pose that
  // replays return to.
  if (_hasOriginals) return;
  _hasOriginals = true;
  _originalRotation = transform().LocalRotation();
  _originalScale = transform().LocalScale();
}

// The tweens' callbacks refer to this component and its transform, so they must end with it.
void LockAnimationController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

void LockAnimationController::PlayLockAnimation() {
  // A press may come before Start has run, so the pose is secured here too.
  TakeOriginals();
  ++_playCount;
  engine::Transform& self = transform();
  // A new press restarts the shake from the lock's own pose.
  tween::TweenManager::Instance().KillTarget(this);
  self.SetLocalScale(_originalScale);
  self.SetLocalRotation(_originalRotation);
  if (uiShiny) {
    uiShiny->SetActive(false);
    uiShiny->SetActive(true);
  }
  const board::AnimationConfig& a = animationConfig;
  // With the default factor of 1.2, a lock at scale 1 grows to 1.2 in x and y while z stays as it
  // was.
  const engine::Vector3 grown{_originalScale.x * scaleIncreaseValue, _originalScale.y * scaleIncreaseValue,
                              _originalScale.z};
  tween::Sequence sequence = tween::NewSequence();
  sequence.SetTarget(this);
  // The punch joins the shrink, not the growth, and carries the same delay, so the two run side by
  // side.
  sequence.Append(gui::DOScale(self, grown, a.Duration))
      .Append(gui::DOScale(self, _originalScale, a.Duration).SetDelay(a.Delay))
      .Join(tween::Punch<float>([&self] { return self.LocalRotation(); },
                                [&self](float degrees) { self.SetLocalRotation(degrees); }, rotationAmount, a.Duration,
                                10, 1.0f)
                .SetDelay(a.Delay)
                .SetEase(tween::Ease::InOutBack)
                .OnComplete([this] {
                  if (uiShiny) uiShiny->SetActive(false);
                }));
}

}  // namespace tilvane::live_events
