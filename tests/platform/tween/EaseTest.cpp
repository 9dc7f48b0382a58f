/*
 * Checks the easing functions and the keyed animation curve by evaluating them at chosen times.
 * The eases are tested as a whole set for exact ends and for jumps, then one by one against known
 * values, and then for their conversion from stored numbers and names. The curve tests cover
 * interpolation, sorting and bad keys. Nothing is shared between the tests, so they can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace tilvane::tween {
namespace {

// Walks the enum by number and so relies on its values having no gaps. An ease added after
// InOutBounce is left out until the end of the loop is moved.
std::vector<Ease> AllEases() {
  std::vector<Ease> eases;
  for (int n = static_cast<int>(Ease::Unset); n <= static_cast<int>(Ease::InOutBounce); ++n) {
    eases.push_back(static_cast<Ease>(n));
  }
  return eases;
}

TEST(EaseTest, EveryEaseStartsAtZeroEndsAtOneAndHasNoJumps) {
  for (Ease ease : AllEases()) {
    SCOPED_TRACE(std::string(EaseName(ease)));
    // Exact equality on purpose: a formula that only comes close to 0 or 1 through rounding does
    // not pass.
    EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
    // Outside the range the ends hold.
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
    // Small steps in time give small steps in value: catches pieces that do not meet.
    float previous = 0.0f;
    for (int i = 1; i <= 1000; ++i) {
      const float value = EvaluateEase(ease, static_cast<float>(i) / 1000.0f);
      ASSERT_TRUE(std::isfinite(value));
      // Time moves by 0.001 a step, so a change of 0.05 allows for a slope of 50, steep enough for
      // the bouncing and elastic eases, while a larger gap between two pieces fails.
      ASSERT_LT(std::fabs(value - previous), 0.05f) << "at t = " << static_cast<float>(i) / 1000.0f;
      previous = value;
    }
  }
}

TEST(EaseTest, ValuesInsideTheRange) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and Unset must give the same value. InOutQuad at 0.25
  // is 2 * 0.25 * 0.25 = 0.125. InExpo at 0.5 is 2 to the power -5, which is 0.03125.
  const std::vector<Case> cases = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::Unset, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},       {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InSine, 0.5f, 0.292893f},
      {Ease::OutSine, 0.5f, 0.707107f},  {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InQuint, 0.5f, 0.03125f},   {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::InOutExpo, 0.5f, 0.5f},       {Ease::InCirc, 0.5f, 0.133975f},
      {Ease::OutCirc, 0.5f, 0.866025f},  {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(EaseTest, BackAndElasticOvershootByTheirParameter) {
  float backPeak = 0.0f, strongerBackPeak = 0.0f, elasticPeak = 0.0f;
  for (int i = 0; i <= 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    backPeak = std::max(backPeak, EvaluateEase(Ease::OutBack, t));
    // The third argument sets the strength of the overshoot; the call above leaves it at its
    // default.
    strongerBackPeak = std::max(strongerBackPeak, EvaluateEase(Ease::OutBack, t, 4.0f));
    elasticPeak = std::max(elasticPeak, EvaluateEase(Ease::OutElastic, t));
  }
  EXPECT_NEAR(backPeak, 1.1f, 0.01f);  // the usual 10% overshoot
  EXPECT_GT(strongerBackPeak, backPeak + 0.1f);
  EXPECT_GT(elasticPeak, 1.05f);
  EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
}

TEST(EaseTest, StoredNumbersAndNames) {
  // These numbers occur in stored data, so the order of the enum cannot change without changing
  // what old data means.
  EXPECT_EQ(EaseFromNumber(1), Ease::Linear);
  EXPECT_EQ(EaseFromNumber(6), Ease::OutQuad);
  EXPECT_EQ(EaseFromNumber(27), Ease::OutBack);
  EXPECT_EQ(EaseFromNumber(31), Ease::InOutBounce);
  // Bad data falls back to the default ease rather than failing.
  for (int bad : {0, -4, 32, 1000}) EXPECT_EQ(EaseFromNumber(bad), kDefaultEase) << bad;

  // Unset is in the list too, so its name must also lead back to it.
  for (Ease ease : AllEases()) EXPECT_EQ(EaseFromName(EaseName(ease)), ease);
  EXPECT_EQ(EaseFromName("outback"), Ease::OutBack);
  // A near miss or an empty name gives no value, unlike a bad number, which gives the default
  // ease.
  EXPECT_EQ(EaseFromName("OutBackk"), std::nullopt);
  EXPECT_EQ(EaseFromName(""), std::nullopt);
}

TEST(AnimationCurveTest, LinearBetweenKeysAndHeldOutside) {
  // The curve sorts its keys by time. At 1.25 it is a quarter of the way from 10 down to 0, which
  // gives 7.5.
  AnimationCurve curve({{1.0f, 10.0f}, {0.0f, 0.0f}, {2.0f, 0.0f}});  // unsorted on purpose
  EXPECT_FLOAT_EQ(curve.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 5.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 10.0f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 7.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.0f), 0.0f);
  EXPECT_FLOAT_EQ(curve.StartTime(), 0.0f);
  EXPECT_FLOAT_EQ(curve.EndTime(), 2.0f);
}

TEST(AnimationCurveTest, BadKeysAreDroppedAndAnEmptyCurveIsZero) {
  // A key is dropped when either its time or its value is not finite. Only the key at time 0
  // remains, and its value 1 then holds at every time.
  AnimationCurve curve({{NAN, 3.0f}, {0.0f, 1.0f}, {INFINITY, 2.0f}, {1.0f, NAN}});
  ASSERT_EQ(curve.Keys().size(), 1u);
  EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 1.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  // Two keys at one time make a step.
  AnimationCurve step({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {1.0f, 1.0f}});
  // Keys at the same time must keep the order they were given in. Swapped, the curve would climb
  // from 0 to 1 over the first half and give 0.98 here.
  EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(0.51f), 1.0f);
}

}  // namespace
}  // namespace tilvane::tween
