/*
 * Turns a destination or a scale plus an animation record into a tween on a transform. The member
 * calls pick the component's own target and hand over to the static ones, which other view code
 * can use with any transform. Both routes share the same delay, easing and run-once completion,
 * and a move adds an optional final snap.
 */
#include "board_view/EntityTransformController.h"

#include "board/model/data/AnimationConfig.h"
#include "board/model/entities/EntityFacade.h"
#include "board/model/entities/OnceAction.h"
#include "board_view/EntityViewParts.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tween.h"

namespace tilvane::board_view {

namespace {
// Exactly 0 means "use the record's delay", so a caller that wants an immediate start must also
// pass a record whose Delay is 0.
float StartDelay(const board::AnimationConfig& config, float delay) { return delay == 0.0f ? config.Delay : delay; }

void Configure(tween::Tween& tween, const board::AnimationConfig& config, float delay) {
  tween.SetDelay(StartDelay(config, delay));
  // An unset easing leaves the tween with the ease it was created with.
  if (config.Easing != board::Ease::Unset) tween.SetEase(config.Easing);
}

// A view destroyed mid-move kills its tweens: the callback still runs, once, so nothing waits on it forever.
void CompleteOnce(tween::Tween& tween, std::function<void()> callback) {
  if (!callback) return;
  // Both handlers share this one action, so a tween that completes and is then killed does not
  // report twice.
  const board::OnceAction once(std::move(callback));
  tween.OnComplete([once] { once(); }).OnKill([once] { once(); });
}
}  // namespace

// The casts go across to the view object's other bases, since the facade type itself exposes no
// transform; a null facade fails both casts and gives null.
engine::Transform* EntityTransformController::ViewTransformOf(const board::EntityFacade* facade) {
  if (const auto* parts = dynamic_cast<const EntityViewParts*>(facade); parts && parts->entityTransformController)
    return &parts->entityTransformController->Target();
  const auto* view = dynamic_cast<const engine::Component*>(facade);
  return view ? &view->transform() : nullptr;
}

engine::Transform& EntityTransformController::Target() { return _transform ? *_transform : transform(); }

void EntityTransformController::Move(engine::Vector3 destination, const board::AnimationConfig& animationConfig,
                                     std::function<void()> callback, float delay) {
  MoveTransform(Target(), destination, animationConfig, std::move(callback), delay, true);
}

void EntityTransformController::Scale(engine::Vector3 scale, const board::AnimationConfig& animationConfig,
                                      std::function<void()> callback, float delay) {
  ScaleTransform(Target(), scale, animationConfig, std::move(callback), delay);
}

void EntityTransformController::MoveTransform(engine::Transform& transform, engine::Vector3 destination,
                                              const board::AnimationConfig& animationConfig,
                                              std::function<void()> callback, float delay, bool snapAtEnd) {
  tween::Tween move = gui::DOMove(transform, destination, animationConfig.Duration);
  Configure(move, animationConfig, delay);
  // The closure below also runs on a kill, when the transform may already be gone, so it holds a
  // checked reference instead of a plain one.
  engine::Ref<engine::Transform> target(transform);
  CompleteOnce(move, [target, destination, snapAtEnd, callback = std::move(callback)] {
    // The snap comes before the callback, which can therefore rely on the final position. Killing
    // the tween early also lands here, so a transform that is still alive jumps to the
    // destination.
    if (snapAtEnd && target) target->SetPosition(destination);
    if (callback) callback();
  });
}

void EntityTransformController::ScaleTransform(engine::Transform& transform, engine::Vector3 scale,
                                               const board::AnimationConfig& animationConfig,
                                               std::function<void()> callback, float delay) {
  tween::Tween grow = gui::DOScale(transform, scale, animationConfig.Duration);
  Configure(grow, animationConfig, delay);
  CompleteOnce(grow, std::move(callback));
}

}  // namespace tilvane::board_view
