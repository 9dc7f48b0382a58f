// A bonus-time coin flying to its counter on a bend, at moveSpeed world units per second, easing in; it runs the
// data's callback once on landing and removes itself destroyDelay seconds later.
#pragma once
#include "board_view/EffectData.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"
#include "ui/kit/BezierCurve.h"

namespace tilvane::anim {
class ParticleSystem;
}

namespace tilvane::board_view {

class BonusTimeScoreCoinEffectController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<BonusTimeScoreCoinEffectController*, BonusTimeScoreCoinData> {};

  static constexpr int CurvePointsNum = 5;
  static constexpr int PathResolution = 10;

  // Set by the template.
  float moveSpeed = 10.0f;
  engine::Vector2 controlPointOffsetRange{0.0f, 0.0f};
  anim::ParticleSystem* coinParticle = nullptr;
  float destroyDelay = 0.0f;

  void Inject(di::Injector& in) { in.Arg(_data); }
  // Seconds of the flight: the distance over moveSpeed.
  float Duration() const { return _duration; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnLanded();

  BonusTimeScoreCoinData _data{};
  ui::BezierCurve _bezierCurve;
  float _duration = 0.0f;
  tween::Tween _move;
  tween::Tween _removal;
};

}  // namespace tilvane::board_view
