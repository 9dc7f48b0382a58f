// A quadratic Bezier curve between two points, for things that fly on a bend (coins, trails, rewards), and the
// routine that flies a view along one.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class BezierCurve {
 public:
  BezierCurve() = default;
  BezierCurve(engine::Vector3 startPoint, engine::Vector3 endPoint, engine::Vector3 controlPoint)
      : _startPoint(startPoint), _endPoint(endPoint), _controlPoint(controlPoint) {}

  // t is clamped to [0, 1].
  engine::Vector3 GetPointOnCurve(float t) const;
  // pointsNum points evenly spread in t from start to end; none for 0, the start alone for 1.
  std::vector<engine::Vector3> GetPointsOnCurve(int pointsNum) const;
  // The midpoint moved distanceToMiddle to the right of the way from start to end (in the x-y plane); the
  // midpoint itself when the two points coincide.
  static engine::Vector3 GetPerpendicularControlPoint(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                                      float distanceToMiddle);

 private:
  engine::Vector3 _startPoint{};
  engine::Vector3 _endPoint{};
  engine::Vector3 _controlPoint{};
};

class BezierCurveAnimator {
 public:
  static constexpr int CurvePointsNum = 3;
  static constexpr int CurveResolution = 5;

  static BezierCurve GetMovingPathCurve(engine::Vector3 startPos, engine::Vector3 endPos, float controlPointOffset);
  // Flies the view from where it stands to the target's position through three points of the curve, easing in.
  static tween::Tween MoveTransformToTarget(engine::Transform& transform, const engine::Transform& target,
                                            float duration, float controlPointOffset);
};

}  // namespace tilvane::ui
