#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace tilvane::core {
namespace {

TEST(RandomTest, IntegerRangeExcludesMaxAndFloatRangeIncludesIt) {
  RandomGenerator rng(42);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = rng.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin |= v == 3;
    float f = rng.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawMin);
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(RandomTest, SameSeedSameSequence) {
  RandomGenerator a(7), b(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(TimeTest, TimeScaleAffectsScaledDeltaOnly) {
  Time::Reset();
  Time::SetTimeScale(2.0f);
  Time::BeginFrame(0.1f);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::FrameCount(), 1);
  Time::Reset();
}

TEST(ClockTest, ManualClockIsInstalledForItsScope) {
  ManualClock clock;
  clock.SetUnixSeconds(1000);
  {
    ScopedClock scoped(clock);
    EXPECT_EQ(Clock::Current().UnixSeconds(), 1000);
    clock.AdvanceSeconds(1.5);
    EXPECT_EQ(Clock::Current().UnixMilliseconds(), 1001500);
  }
  EXPECT_GT(Clock::Current().UnixSeconds(), 1000);
}

TEST(LogTest, CaptureSeesMessagesAndRestoresSink) {
  LogCapture capture;
  Log::Warning("[Thing]: careful");
  Log::Error("[Thing]: broken");
  EXPECT_TRUE(capture.Contains("careful"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace tilvane::core
