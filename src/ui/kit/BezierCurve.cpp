/*
 * Points on the curve come from repeated linear interpolation, and the animator samples a few of
 * them into a path for the tween system. The control point is built from the start, the end and
 * one signed offset, which sets the side and size of the bend.
 */
#include "ui/kit/BezierCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {

engine::Vector3 BezierCurve::GetPointOnCurve(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  // With start (0,0), control (5,-4) and end (10,0), t = 0.5 gives (2.5,-2) and (7.5,-2), then
  // (5,-2): the curve reaches half the control point's offset.
  const engine::Vector3 a = engine::Vector3::Lerp(_startPoint, _controlPoint, t);
  const engine::Vector3 b = engine::Vector3::Lerp(_controlPoint, _endPoint, t);
  return engine::Vector3::Lerp(a, b, t);
}

std::vector<engine::Vector3> BezierCurve::GetPointsOnCurve(int pointsNum) const {
  std::vector<engine::Vector3> points;
  if (pointsNum <= 0) return points;
  points.reserve(static_cast<std::size_t>(pointsNum));
  if (pointsNum == 1) {
    points.push_back(_startPoint);
    return points;
  }
  // Dividing by pointsNum - 1 puts the last point at t = 1: 3 points give t = 0, 0.5 and 1. A
  // single point has returned above, as it would divide by zero here.
  for (int i = 0; i < pointsNum; ++i)
    points.push_back(GetPointOnCurve(static_cast<float>(i) / static_cast<float>(pointsNum - 1)));
  return points;
}

engine::Vector3 BezierCurve::GetPerpendicularControlPoint(engine::Vector3 startPoint, engine::Vector3 endPoint,
                                                          float distanceToMiddle) {
  const engine::Vector3 middle = engine::Vector3::Lerp(startPoint, endPoint, 0.5f);
  const float dx = endPoint.x - startPoint.x;
  const float dy = endPoint.y - startPoint.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 1e-5f) return middle;
  // From (0,0) to (10,0) with distance 4 this gives (5,-4); a negative distance bends the other
  // way.
  return middle + engine::Vector3{dy / length, -dx / length, 0.0f} * distanceToMiddle;
}

BezierCurve BezierCurveAnimator::GetMovingPathCurve(engine::Vector3 startPos, engine::Vector3 endPos,
                                                    float controlPointOffset) {
  return {startPos, endPos, BezierCurve::GetPerpendicularControlPoint(startPos, endPos, controlPointOffset)};
}

tween::Tween BezierCurveAnimator::MoveTransformToTarget(engine::Transform& transform, const engine::Transform& target,
                                                        float duration, float controlPointOffset) {
  // Both positions are read once here, so a target that moves later is not followed.
  const BezierCurve curve = GetMovingPathCurve(transform.Position(), target.Position(), controlPointOffset);
  engine::Transform* moved = &transform;
  return tween::Path<engine::Vector3>([moved] { return moved->Position(); },
                                      [moved](engine::Vector3 p) { moved->SetPosition(p); },
                                      curve.GetPointsOnCurve(CurvePointsNum), duration, tween::PathType::CatmullRom,
                                      CurveResolution)
      .SetEase(tween::Ease::InQuart);
}

}  // namespace tilvane::ui
