// A trail view: made at its start, it flies along a bend (a random amount to the right of the way, from its
// offset range) to its target in the data's duration, easing in; on arrival it runs the data's callback once,
// hides what flew, shows its arrival effect and removes itself after destroyDelay seconds.
#pragma once
#include <functional>

#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "ui/kit/BezierCurve.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board_view {

struct EffectMovementData {
  engine::Vector3 startPosition{};
  engine::Vector3 targetPosition{};
  std::function<void()> onComplete;
  float duration = 0.5f;
};

class EffectMovementController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<EffectMovementController*, EffectMovementData> {};

  static constexpr int CurvePointsNum = 5;
  static constexpr int PathResolution = 10;

  // Set by the template.
  engine::Vector2 controlPointOffsetRange{0.0f, 0.0f};
  float destroyDelay = 0.0f;
  engine::GameObject* onReachedEffect = nullptr;
  engine::GameObject* flyingEffect = nullptr;

  void Inject(di::Injector& in);
  const ui::BezierCurve& Curve() const { return _bezierCurve; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnReached();

  EffectMovementData _data;
  ui::BezierCurve _bezierCurve;
  tween::Tween _move;
  tween::Tween _removal;
};

}  // namespace tilvane::board_view
