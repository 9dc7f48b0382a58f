// Counts heap allocations while frames run: once warm, a frame in which waits are pending but none is due,
// and one in which the main-thread queue is drained, must allocate nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "AsyncFixture.h"
#include "platform/async/Waits.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tilvane::async {
namespace {

class SteadyFrameTest : public AsyncFixture {
 protected:
  static long AllocationsDuring(int frames) {
    counting = true;
    Frames(frames, 0.01f);
    counting = false;
    return allocations.exchange(0);
  }
};

TEST_F(SteadyFrameTest, FramesWithNothingDueAllocateNothing) {
  // The counter sees allocations (a sanitizer could have taken operator new over).
  counting = true;
  delete new int(1);
  counting = false;
  ASSERT_EQ(allocations.exchange(0), 1);

  EXPECT_EQ(AllocationsDuring(3), 0) << "an idle scheduler";

  std::vector<Task<>> waits;
  for (int i = 0; i < 20; ++i) waits.push_back(Delay(100.0 + i));
  Frames(2, 0.01f);  // the first passes size the scheduler's lists
  EXPECT_EQ(AllocationsDuring(200), 0) << "waits pending, none due";
  for (const auto& wait : waits) EXPECT_FALSE(wait.IsCompleted());

  int ran = 0;
  for (int round = 0; round < 2; ++round) {  // the queue and the drain's batch each reach eight actions
    for (int i = 0; i < 8; ++i) Scheduler::Main().Post([&ran] { ++ran; });
    Frame(0.01f);
  }
  counting = true;
  for (int i = 0; i < 8; ++i) Scheduler::Main().Post([&ran] { ++ran; });
  Frame(0.01f);
  counting = false;
  EXPECT_EQ(allocations.exchange(0), 0) << "posting and draining as many actions as before";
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
