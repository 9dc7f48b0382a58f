#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "app/states/IShineEffect.h"
#include "app/states/ShineTimingController.h"
#include "app/states/ascript_time.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::app {
namespace {

using namespace std::chrono;

class ShellScriptsTest : public testing::HarnessTest {};

TEST_F(ShellScriptsTest, ClockHandsFollowTheLocalTime) {
  auto& clock = engine::GameObject::Create("Clock").AddComponent<ascript_time>();
  clock.HandClock = &engine::GameObject::Create("Hour");
  clock.HandMinute = &engine::GameObject::Create("Minute");
  clock.HandSecond = &engine::GameObject::Create("Second");
  // 07:30:15 UTC in a zone two hours ahead: 09:30:15 on the device.
  harness.Clock().SetLocalOffset(hours(2), "Test/Plus2");
  harness.Clock().Set(sys_days(year(2025) / 3 / 14) + hours(7) + minutes(30) + seconds(15));
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(clock.HandClock->transform().Rotation(), -285.0f);
  EXPECT_FLOAT_EQ(clock.HandMinute->transform().Rotation(), -180.0f);
  EXPECT_FLOAT_EQ(clock.HandSecond->transform().Rotation(), -90.0f);

  EXPECT_EQ(ascript_time_ns::HourDegrees(14, 59), -89.0f) << "one degree every two whole minutes";
}

class RecordedShine final : public IShineEffect {
 public:
  void SetDuration(float seconds) override { duration = seconds; }
  void SetLoopDelay(float seconds) override { loopDelay = seconds; }
  void SetLoop(bool value) override { loop = value; }
  void Play() override { plays.push_back(core::Time::CurrentTime()); }

  float duration = 0, loopDelay = 0;
  bool loop = false;
  std::vector<double> plays;
};

TEST_F(ShellScriptsTest, ShineGroupsStartOneStepApartAndShareTheirPeriod) {
  auto& controller = engine::GameObject::Create("Shines").AddComponent<ShineTimingController>();
  controller.shineDuration = 1.0f;
  controller.overlapDuration = 0.25f;
  controller.extraLoopDelay = 0.5f;
  RecordedShine a, b, c, d;
  harness.RunFrames(1);
  const double start = core::Time::CurrentTime();
  controller.SetupShineTimings({{&a}, {&b, &c}, {&d}});

  harness.RunFor(3.0);
  const double tolerance = 1.5 / 60;
  const struct {
    RecordedShine* shine;
    double at;
  } expected[] = {{&a, 0.75}, {&b, 1.5}, {&c, 1.5}, {&d, 2.25}};
  for (const auto& e : expected) {
    ASSERT_EQ(e.shine->plays.size(), 1u) << "played once at " << e.at;
    EXPECT_NEAR(e.shine->plays[0] - start, e.at, tolerance);
    EXPECT_FLOAT_EQ(e.shine->duration, 1.0f);
    EXPECT_FLOAT_EQ(e.shine->loopDelay, 2.0f) << "0.5 + 0.75 x 2";
    EXPECT_TRUE(e.shine->loop);
  }
}

}  // namespace
}  // namespace tilvane::app
