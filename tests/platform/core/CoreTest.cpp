#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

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

// Recorded games replay only if integer draws are exactly those of the standard distribution over the
// same engine, drawing the engine the same number of times (checked by the draw that follows each one).
TEST(RandomTest, IntegerRangeMatchesStandardDistributionDrawForDraw) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  const std::pair<int, int> ranges[] = {
      {0, 1},       {5, 6},      {-3, -2},         {0, 2},          {0, 3},    {0, 7},       {-4, 9},
      {0, 1000},    {-1000, 1},  {0, 1 << 30},     {0, (1 << 30) + 12345},     {-(1 << 30), 1 << 30},
      {kMin, kMax}, {kMin, 0},   {0, kMax},        {kMin, kMin + 1},           {kMax - 1, kMax},
      {kMin + 1, kMax}};
  for (std::uint64_t seed : {0ull, 1ull, 42ull, 0x7114E5EEDull, 0xFFFFFFFFFFFFFFFFull}) {
    for (const auto& [min, max] : ranges) {
      RandomGenerator ours(seed);
      std::mt19937_64 reference(seed);
      std::uniform_int_distribution<int> dist(min, max - 1);
      for (int i = 0; i < 3000; ++i) {
        ASSERT_EQ(ours.Range(min, max), dist(reference)) << "seed " << seed << " [" << min << ", " << max << ") draw " << i;
        if (i % 97 == 0) {
          ASSERT_EQ(ours.NextU64(), reference()) << "seed " << seed << " [" << min << ", " << max << ")";
        }
      }
    }
  }
}

// A shuffle is the swaps of Range draws from the back, and leaves the generator where those draws would: lists of
// every small size and a few large ones, started at places that make a list cross the end of the generator's block.
TEST(RandomTest, AShuffleMakesTheSwapsAndTheDrawsOfRangeFromTheBack) {
  for (std::uint64_t seed : {1ull, 42ull, 0xFFFFFFFFFFFFFFFFull})
    for (int drawnBefore : {0, 1, 305, 311, 312})
      for (int count : {0, 1, 2, 3, 9, 40, 313, 1000}) {
        RandomGenerator ours(seed), twin(seed);
        for (int i = 0; i < drawnBefore; ++i) ASSERT_EQ(ours.NextU64(), twin.NextU64());
        std::vector<int> shuffled(static_cast<std::size_t>(count)), expected(shuffled.size());
        for (int i = 0; i < count; ++i) shuffled[static_cast<std::size_t>(i)] = expected[static_cast<std::size_t>(i)] = i;
        ours.Shuffle(shuffled.data(), count);
        for (int n = count; n >= 2; --n)
          std::swap(expected[static_cast<std::size_t>(twin.Range(0, n))], expected[static_cast<std::size_t>(n - 1)]);
        const std::string where = "seed " + std::to_string(seed) + ", " + std::to_string(drawnBefore) +
                                  " drawn before, " + std::to_string(count) + " items";
        EXPECT_EQ(shuffled, expected) << where;
        EXPECT_EQ(ours.NextU64(), twin.NextU64()) << where;
      }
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
