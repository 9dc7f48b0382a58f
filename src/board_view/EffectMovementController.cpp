/*
 * Plans the bend once on waking, then lets a path tween drive the view's transform. The tween's
 * completion leads to OnReached, which starts a second, delayed tween that destroys the object.
 * Inject has to fill _data before Awake reads it, and both tweens are kept as members so that
 * OnDestroy can stop them.
 */
#include "board_view/EffectMovementController.h"

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void EffectMovementController::Inject(di::Injector& in) { in.Arg(_data); }

void EffectMovementController::Awake() {
  if (onReachedEffect) onReachedEffect->SetActive(false);
  transform().SetPosition(_data.startPosition);
  const float offset = core::Random::Range(controlPointOffsetRange.x, controlPointOffsetRange.y);
  _bezierCurve = {_data.startPosition, _data.targetPosition,
                  ui::BezierCurve::GetPerpendicularControlPoint(_data.startPosition, _data.targetPosition, offset)};
}

void EffectMovementController::Start() {
  engine::Transform* moved = &transform();
  _move = tween::Path<engine::Vector3>([moved] { return moved->Position(); },
                                       [moved](engine::Vector3 p) { moved->SetPosition(p); },
                                       _bezierCurve.GetPointsOnCurve(CurvePointsNum), _data.duration,
                                       tween::PathType::CatmullRom, PathResolution)
              .SetEase(tween::Ease::InQuad)
              .OnComplete([this] { OnReached(); });
}

void EffectMovementController::OnReached() {
  // Moved out and cleared before the call, so the callback cannot run a second time from here.
  auto onComplete = std::move(_data.onComplete);
  _data.onComplete = nullptr;
  if (onComplete) onComplete();
  if (flyingEffect) flyingEffect->SetActive(false);
  if (onReachedEffect) onReachedEffect->SetActive(true);
  engine::Ref<engine::GameObject> object(gameObject());
  _removal = tween::DelayedCall(destroyDelay, [object] {
    if (object) engine::Destroy(*object);
  });
}

void EffectMovementController::OnDestroy() {
  // The path tween's callbacks hold raw pointers to this view and its transform, so it must not
  // run on after them.
  _move.Kill();
  _removal.Kill();
}

}  // namespace tilvane::board_view
