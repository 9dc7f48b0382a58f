// Counts heap allocations while frames run: a steady frame of running tweens must allocate nothing.
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "support/AllocationCounter.h"

namespace tilvane::tween::testing {
namespace {

using AllocationTest = TweenFixture;

TEST_F(AllocationTest, SteadyFramesDoNotAllocate) {
  float f = 0.0f;
  int i = 0, calls = 0;
  Vec3 punch{}, shake{}, path{};
  FloatTo(f, 1.0f, 0.7f).SetLoops(-1, LoopType::Yoyo).OnUpdate([&] { ++calls; });
  To<int>([&] { return i; }, [&](int v) { i = v; }, 100, 1.3f).SetLoops(-1, LoopType::Incremental);
  Punch<Vec3>([&] { return punch; }, [&](Vec3 v) { punch = v; }, Vec3{1, 1, 0}, 0.5f).SetLoops(-1);
  Shake<Vec3>([&] { return shake; }, [&](Vec3 v) { shake = v; }, 0.5f, Vec3{1, 1, 1}).SetLoops(-1);
  Path<Vec3>([&] { return path; }, [&](Vec3 v) { path = v; }, {{1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, 0.9f)
      .SetLoops(-1, LoopType::Yoyo);
  Sequence inner = NewSequence().Append(FloatTo(f, 2.0f, 0.2f)).AppendCallback([&] { ++calls; });
  NewSequence()
      .Append(FloatTo(f, 3.0f, 0.3f))
      .Join(inner)
      .AppendInterval(0.1f)
      .InsertCallback(0.15f, [&] { ++calls; })
      .SetLoops(-1, LoopType::Yoyo);
  DelayedCall(1000.0f, [&] { ++calls; }).SetUpdate(true);

  Frames(5, 1.0f / 60.0f);  // first frames read start values and measure the path
  // The counter sees allocations (a sanitizer could have taken operator new over).
  const std::size_t probe = tilvane::testing::AllocationCounter::Count();
  delete new int(1);
  ASSERT_EQ(tilvane::testing::AllocationCounter::Count() - probe, 1u);

  const std::size_t before = tilvane::testing::AllocationCounter::Count();
  Frames(600, 1.0f / 60.0f);
  EXPECT_EQ(tilvane::testing::AllocationCounter::Count() - before, 0u);
  EXPECT_GT(calls, 600);
  EXPECT_EQ(TweenManager::Instance().ActiveCount(), 7);
}

}  // namespace
}  // namespace tilvane::tween::testing
