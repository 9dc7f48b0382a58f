/*
 * Checks the curve's geometry as plain values and then a timed flight along such a curve, where
 * only the bend, the slow start and the arrival are fixed.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"
#include "ui/kit/BezierCurve.h"

namespace tilvane::ui {
namespace {

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// From (0,0) to (2,0) the middle is (1,0) and right of the way is down, so a distance of 1 gives
// (1,-1); -2 bends left to (1,2). With start and end equal there is no direction, and the point
// itself comes back.
TEST(BezierCurveTest, ThePerpendicularControlPointBendsToTheRightOfTheWay) {
  struct Case {
    engine::Vector3 start, end;
    float distance;
    engine::Vector3 expected;
  };
  for (const Case& c : {Case{{0, 0}, {2, 0}, 1.0f, {1, -1}}, Case{{0, 0}, {0, 2}, 1.0f, {1, 1}},
                        Case{{3, 4}, {3, 4}, 1.0f, {3, 4}}, Case{{0, 0}, {2, 0}, -2.0f, {1, 2}}})
    ExpectNear(ui::BezierCurve::GetPerpendicularControlPoint(c.start, c.end, c.distance), c.expected);
}

TEST(BezierCurveTest, PointsRunFromStartThroughTheCurvesMiddleToEnd) {
  const ui::BezierCurve curve({0, 0}, {4, 0}, {2, 2});
  EXPECT_TRUE(curve.GetPointsOnCurve(0).empty());
  const auto points = curve.GetPointsOnCurve(3);
  ASSERT_EQ(points.size(), 3u);
  ExpectNear(points[0], {0, 0});
  // Halfway, the control point (2,2) weighs one half and each end a quarter: x is 1 + 1 = 2 and y
  // is 1.
  ExpectNear(points[1], {2, 1});
  ExpectNear(points[2], {4, 0});
  ExpectNear(curve.GetPointOnCurve(-1.0f), {0, 0});
  ExpectNear(curve.GetPointOnCurve(2.0f), {4, 0});
}

class BezierCurveAnimatorTest : public tilvane::testing::HarnessTest {};

TEST_F(BezierCurveAnimatorTest, AViewFliesToItsTargetInTheGivenTime) {
  auto& view = engine::GameObject::Create("Reward");
  auto& target = engine::GameObject::Create("Bar");
  target.transform().SetPosition({4, 0, 0});
  ui::BezierCurveAnimator::MoveTransformToTarget(view.transform(), target.transform(), 1.0f, 2.0f);
  harness.RunFor(0.5);
  EXPECT_LT(view.transform().Position().x, 2.0f) << "easing in: slow at first";
  EXPECT_LT(view.transform().Position().y, 0.0f) << "bent to the right of the way";
  // Together with the first half second this makes 1.05 s, just past the flight's one second.
  harness.RunFor(0.55);
  ExpectNear(view.transform().Position(), {4, 0, 0});
}

}  // namespace
}  // namespace tilvane::ui
