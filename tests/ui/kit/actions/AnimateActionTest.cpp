/*
 * Checks the easing curves as plain functions, then the tween actions that use them to move, turn
 * and recolour objects over simulated time. A tween reads its start value when Act is called, sets
 * values as frames pass and ends on its target; a second Act on the same action takes over from
 * the first. When a tween finds nothing to animate, it logs the reason and completes without a
 * fault.
 */
#include "ui/kit/actions/AnimateAction.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"
#include "ui/kit/actions/AnimateColorAction.h"
#include "ui/kit/actions/AnimateMaterialPropertyAction.h"
#include "ui/kit/actions/AnimateTransformActions.h"
#include "ui/kit/actions/Interpolators.h"

namespace tilvane::ui::GameActions {
namespace {

using Type = Interpolators::InterpolationType;

// The second argument is the share of the time spent accelerating. With share 0.5 the top speed is
// 1 / (1 - 0.25) = 4/3 and the acceleration (4/3) / 0.5 = 8/3, so the start curve at 0.25 gives
// 0.5 * 8/3 * 0.0625 = 1/12. The stop curve mirrors it as 1 - start(1 - t): at 0.75 that is 1 -
// 1/12 = 11/12.
TEST(InterpolatorsTest, CurvesMatchTheirDefinitionAtSamplePoints) {
  struct Case {
    const char* name;
    float value;
    float expected;
  };
  const Case cases[] = {
      {"ease at 0.25", Interpolators::Interpolate(Type::ConstantAcceleration, 0.25f), 0.125f},
      {"ease at 0.5", Interpolators::Interpolate(Type::ConstantAcceleration, 0.5f), 0.5f},
      {"ease at 0.75", Interpolators::Interpolate(Type::ConstantAcceleration, 0.75f), 0.875f},
      {"ease below 0", Interpolators::Interpolate(Type::ConstantAcceleration, -0.5f), 0.0f},
      {"ease at 1", Interpolators::Interpolate(Type::ConstantAcceleration, 1.0f), 1.0f},
      {"linear is not clamped", Interpolators::Interpolate(Type::Linear, 1.5f), 1.5f},
      {"start with L 1", Interpolators::Interpolate(Type::ConstantAccelerationStart, 0.5f), 0.25f},
      {"stop with L 1", Interpolators::Interpolate(Type::ConstantAccelerationStop, 0.5f), 0.75f},
      {"start L 0.5 at 0.25", Interpolators::ConstantAccelerationStart(0.25f, 0.5f), 1.0f / 12.0f},
      {"start L 0.5 at 0.75", Interpolators::ConstantAccelerationStart(0.75f, 0.5f), 2.0f / 3.0f},
      {"stop L 0.5 at 0.25", Interpolators::ConstantAccelerationStop(0.25f, 0.5f), 1.0f / 3.0f},
      {"stop L 0.5 at 0.75", Interpolators::ConstantAccelerationStop(0.75f, 0.5f), 11.0f / 12.0f},
      {"start past 1", Interpolators::ConstantAccelerationStart(1.2f, 0.5f), 1.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, 1e-5f) << c.name;

  const auto& info = Interpolators::ConstantAccelerationLength::For(0.5f);
  EXPECT_NEAR(info.SpeedLimit, 4.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(info.Acceleration, 8.0f / 3.0f, 1e-6f);
  EXPECT_NEAR(info.HalfLinearPartOffset, -1.0f / 6.0f, 1e-6f);
  // Compares addresses, not values: repeated calls with one share have to return the same record.
  EXPECT_EQ(&info, &Interpolators::ConstantAccelerationLength::For(0.5f)) << "one record per share";
  // A share of zero has no accelerating part, and speed divided by share would divide by zero; the
  // record holds 1 instead.
  EXPECT_EQ(Interpolators::ConstantAccelerationLength::For(0.0f).Acceleration, 1.0f);
}

TEST(InterpolatorsTest, AccelerationCurvesAreContinuousAtTheirJoins) {
  // The samples lie 2e-4 apart and the slope at the joins is 4/3, so a continuous curve changes by
  // about 2.7e-4, well inside the 1e-3 margin, while a larger jump fails.
  constexpr float e = 1e-4f;
  // With share 0.5 the start curve stops accelerating at 0.5 and the stop curve begins to brake at
  // 1 - 0.5, so both join at the same point.
  for (float join : {0.5f}) {
    EXPECT_NEAR(Interpolators::ConstantAccelerationStart(join - e, 0.5f),
                Interpolators::ConstantAccelerationStart(join + e, 0.5f), 1e-3f);
    EXPECT_NEAR(Interpolators::ConstantAccelerationStop(join - e, 0.5f),
                Interpolators::ConstantAccelerationStop(join + e, 0.5f), 1e-3f);
  }
  // The two-sided curve splits the share between its ends, 0.25 each, which puts its joins at 0.25
  // and 0.75.
  for (float join : {0.25f, 0.75f})
    EXPECT_NEAR(Interpolators::ConstantAcceleration(join - e, 0.5f), Interpolators::ConstantAcceleration(join + e, 0.5f),
                1e-3f)
        << join;
}

// Records every position the animation sets, through the transform it moves.
class RecordingPositionAction : public AnimatePositionAction {
 public:
  std::vector<engine::Vector3> values;

 protected:
  // The base call must stay: without it the values would be recorded but the object would not
  // move, and the checks on LocalPosition would fail.
  void Set(TransformTarget& context, const engine::Vector3& data) override {
    values.push_back(data);
    AnimatePositionAction::Set(context, data);
  }
};

class AnimateActionTest : public tilvane::testing::HarnessTest {};

TEST_F(AnimateActionTest, APositionTweenStartsWhereTheObjectIsAndEndsExactlyOnTarget) {
  auto& view = engine::GameObject::Create("Piece");
  view.transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
  auto& move = view.AddComponent<RecordingPositionAction>();
  move.Target = {4.0f, -2.0f, 0.0f};
  move.Duration = 0.5f;

  async::Task<> run = move.Act();
  harness.RunUntil([&] { return run.IsCompleted(); }, 100);

  // Half a second at about 60 frames a second gives 30 steps, with room for the start and end
  // values. The ASSERT also keeps front() and back() off an empty vector.
  ASSERT_GE(move.values.size(), 30u);
  EXPECT_LE(move.values.size(), 32u) << "about one step per frame";
  EXPECT_EQ(move.values.front(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
  // Compared exactly: the last value set is the target itself, not an interpolated value close to
  // it.
  EXPECT_EQ(move.values.back(), move.Target);
  EXPECT_EQ(view.transform().LocalPosition(), move.Target);
}

TEST_F(AnimateActionTest, ARestartedTweenBeginsWhereTheFirstRunStopped) {
  auto& view = engine::GameObject::Create("Piece");
  auto& move = view.AddComponent<RecordingPositionAction>();
  move.Target = {10.0f, 0.0f, 0.0f};
  move.Duration = 0.5f;
  // Linear motion makes the midpoint easy to predict: 0.25 s of 0.5 s is about x = 5, and the
  // bounds of 3 and 7 leave room for whole frames.
  move.InterpolationType = Type::Linear;

  async::Task<> first = move.Act();
  harness.RunFor(0.25);
  const engine::Vector3 midway = view.transform().LocalPosition();
  ASSERT_GT(midway.x, 3.0f);
  ASSERT_LT(midway.x, 7.0f);
  // Drops the first run's values so that front() below belongs to the second run.
  move.values.clear();
  async::Task<> second = move.Act();
  // No frame has run since Act, so the start value is set inside the call itself.
  EXPECT_EQ(move.values.front(), midway);
  harness.RunFor(0.6);

  // A run that has been replaced ends as a success, not as a fault or a cancellation.
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(view.transform().LocalPosition(), move.Target);
  // If the first run still wrote, its larger x would alternate with the second's: 0.05 s after the
  // restart they would be near 6 and 5.5, and the sequence would step backwards.
  for (std::size_t i = 1; i < move.values.size(); ++i)
    EXPECT_GE(move.values[i].x, move.values[i - 1].x) << "only the second run moves the piece, step " << i;
}

TEST_F(AnimateActionTest, ARotationToNinetyDegreesEndsAQuarterTurnAboutZ) {
  auto& view = engine::GameObject::Create("Arrow");
  auto& turn = view.AddComponent<AnimateRotationAction>();
  turn.Target = {0.0f, 0.0f, 90.0f};
  turn.Duration = 0.3f;
  async::Task<> run = turn.Act();
  harness.RunFor(0.15);
  // Halfway through, the wide bounds only rule out a turn that has not begun or has already jumped
  // to its end.
  EXPECT_GT(view.transform().LocalRotation(), 5.0f);
  EXPECT_LT(view.transform().LocalRotation(), 85.0f);
  harness.RunFor(0.3);
  EXPECT_TRUE(run.IsCompletedSuccessfully());
  EXPECT_NEAR(view.transform().LocalRotation(), 90.0f, 1e-3f);
}

TEST_F(AnimateActionTest, AChildColourTweenWithoutAChildChangesNothing) {
  core::LogCapture log;
  auto& view = engine::GameObject::Create("Badge");
  // The sprite sits on the tween's own object, so a fallback from the missing child to the object
  // itself would show as a changed alpha.
  auto& sprite = view.AddComponent<engine::SpriteRenderer>();
  auto& fade = view.AddComponent<AnimateChildColorAction>();
  fade.Target = engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
  async::Task<> run = fade.Act();
  harness.RunFrames(2);

  EXPECT_TRUE(run.IsCompletedSuccessfully());
  const auto entries = log.Entries();
  ASSERT_GE(entries.size(), 2u);
  // The specific reason is logged first, then the general failure.
  EXPECT_EQ(entries[0].message, "No child found on the object");
  EXPECT_EQ(entries[1].message, "Animation initialization failed.");
  EXPECT_EQ(sprite.color.a, 1.0f);
}

TEST_F(AnimateActionTest, ColourTweensPreferTheGraphicThenTheSpriteThenTheMaterial) {
  auto& view = engine::GameObject::Create("Tile");
  auto& material = view.AddComponent<MaterialProperties>();
  auto& fade = view.AddComponent<AnimateColorAction>();
  fade.Target = engine::Color{1.0f, 0.0f, 0.0f, 0.5f};
  // With no duration the target is applied during Act, so the checks can follow without running a
  // frame.
  fade.Duration = 0.0f;
  async::Task<> toMaterial = fade.Act();
  EXPECT_EQ(material.GetColor(MaterialProperties::kMainColor).g, 0.0f);

  // Added after a first run on the same action: what to colour is looked up again at each Act, not
  // kept from the last one.
  auto& sprite = view.AddComponent<engine::SpriteRenderer>();
  fade.Target = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
  async::Task<> toSprite = fade.Act();
  EXPECT_EQ(sprite.color.r, 0.0f);
  // Red 1 is left from the first run; the second target has red 0 and would have overwritten it.
  EXPECT_EQ(material.GetColor(MaterialProperties::kMainColor).r, 1.0f) << "the material is no longer used";

  auto& glow = view.AddComponent<AnimateMaterialFloatAction>();
  glow.PropertyName = "_Glow";
  glow.Target = 2.0f;
  glow.Duration = 0.2f;
  glow.InterpolationType = Type::Linear;
  async::Task<> glowing = glow.Act();
  harness.RunFor(0.1);
  // Half of 0.2 s towards 2 is 1; the value moves by about 0.17 a frame, so the margin allows for
  // one frame.
  EXPECT_NEAR(material.GetFloat("_Glow"), 1.0f, 0.2f);
  harness.RunFor(0.2);
  EXPECT_EQ(material.GetFloat("_Glow"), 2.0f);

  core::LogCapture log;
  // No sprite or material is added here, so the lookup finds nothing, and both messages are logged
  // before Act returns.
  auto& bare = engine::GameObject::Create("Bare").AddComponent<AnimateColorAction>();
  async::Task<> nothing = bare.Act();
  EXPECT_TRUE(log.Contains("No Renderer or Graphic component found on the object"));
  EXPECT_TRUE(log.Contains("Animation initialization failed."));
}

}  // namespace
}  // namespace tilvane::ui::GameActions
