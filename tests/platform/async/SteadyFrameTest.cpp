// Counts heap allocations while frames run: once warm, a frame in which waits are pending but none is due,
// and one in which the main-thread queue is drained, must allocate nothing.
#include <gtest/gtest.h>

#include <vector>

#include "AsyncFixture.h"
#include "platform/async/Waits.h"
#include "support/AllocationCounter.h"

namespace tilvane::async {
namespace {

class SteadyFrameTest : public AsyncFixture {
 protected:
  static std::size_t AllocationsDuring(int frames) {
    const std::size_t before = testing::AllocationCounter::Count();
    Frames(frames, 0.01f);
    return testing::AllocationCounter::Count() - before;
  }
};

TEST_F(SteadyFrameTest, FramesWithNothingDueAllocateNothing) {
  // The counter sees allocations (a sanitizer could have taken operator new over).
  const std::size_t before = testing::AllocationCounter::Count();
  delete new int(1);
  ASSERT_EQ(testing::AllocationCounter::Count() - before, 1u);

  EXPECT_EQ(AllocationsDuring(3), 0u) << "an idle scheduler";

  std::vector<Task<>> waits;
  for (int i = 0; i < 20; ++i) waits.push_back(Delay(100.0 + i));
  Frames(2, 0.01f);  // the first passes size the scheduler's lists
  EXPECT_EQ(AllocationsDuring(200), 0u) << "waits pending, none due";
  for (const auto& wait : waits) EXPECT_FALSE(wait.IsCompleted());

  int ran = 0;
  for (int round = 0; round < 2; ++round) {  // the queue and the drain's batch each reach eight actions
    for (int i = 0; i < 8; ++i) Scheduler::Main().Post([&ran] { ++ran; });
    Frame(0.01f);
  }
  const std::size_t beforeDrain = testing::AllocationCounter::Count();
  for (int i = 0; i < 8; ++i) Scheduler::Main().Post([&ran] { ++ran; });
  Frame(0.01f);
  EXPECT_EQ(testing::AllocationCounter::Count() - beforeDrain, 0u) << "posting and draining as many actions as before";
  EXPECT_EQ(ran, 24);
}

TEST_F(SteadyFrameTest, WaitsStayInTheOrderTheyBeganAcrossPasses) {
  // The pass reuses its lists from frame to frame; waits begun while it resumes others still go last.
  std::vector<int> order;
  auto waiter = [&order](int id, int frames) -> Task<> {
    co_await DelayFrames(frames);
    order.push_back(id);
  };
  auto chained = [&]() -> Task<> {
    co_await NextFrame();
    order.push_back(10);
    co_await NextFrame();  // begun during a pass: first checked in the next one
    order.push_back(11);
  };
  Task<> a = waiter(1, 3);
  Task<> b = chained();
  Task<> c = waiter(2, 2);
  Task<> d = waiter(3, 3);
  Frames(4);
  EXPECT_EQ(order, (std::vector<int>{10, 2, 11, 1, 3}));
}

}  // namespace
}  // namespace tilvane::async
