/*
 * Flies one coin along a bent path and hands control back on landing. Awake computes the curve and
 * the flight time, which Start then uses to run the path tween. When that tween completes, the
 * landing callback runs and a delayed removal is scheduled, and OnDestroy stops whichever tween is
 * left.
 */
#include "board_view/BonusTimeScoreCoinEffectController.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

void BonusTimeScoreCoinEffectController::Awake() {
  transform().SetPosition(_data.InitPosition);
  const float offset = core::Random::Range(controlPointOffsetRange.x, controlPointOffsetRange.y);
  _bezierCurve = {_data.InitPosition, _data.TargetPosition,
                  ui::BezierCurve::GetPerpendicularControlPoint(_data.InitPosition, _data.TargetPosition, offset)};
  _duration = moveSpeed > 0.0f ? engine::Vector3::Distance(_data.InitPosition, _data.TargetPosition) / moveSpeed : 0.0f;
  // The particle's lifetime is matched to the flight time, which is why the duration must be
  // computed first.
  if (coinParticle) coinParticle->main.startLifetime = _duration;
}

void BonusTimeScoreCoinEffectController::Start() {
  engine::Transform* moved = &transform();
  _move = tween::Path<engine::Vector3>([moved] { return moved->Position(); },
                                       [moved](engine::Vector3 p) { moved->SetPosition(p); },
                                       _bezierCurve.GetPointsOnCurve(CurvePointsNum), _duration,
                                       tween::PathType::CatmullRom, PathResolution)
              .SetEase(tween::Ease::InQuad)
              .OnComplete([this] { OnLanded(); });
}

void BonusTimeScoreCoinEffectController::OnLanded() {
  // The callback is taken out of the data before it is called, so it cannot run a second time from
  // here.
  auto onComplete = std::move(_data.OnComplete);
  _data.OnComplete = nullptr;
  if (onComplete) onComplete();
  engine::Ref<engine::GameObject> object(gameObject());
  _removal = tween::DelayedCall(destroyDelay, [object] {
    if (object) engine::Destroy(*object);
  });
}

void BonusTimeScoreCoinEffectController::OnDestroy() {
  // The path tween's callbacks hold bare pointers to this object and its transform, so it must not
  // outlive them.
  _move.Kill();
  _removal.Kill();
}

}  // namespace tilvane::board_view
