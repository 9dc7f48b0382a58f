#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/model/data/Event.h"
#include "board/model/data/LockState.h"
#include "platform/core/Clock.h"

namespace tilvane::board {
namespace {

TEST(LockStateTest, OneCauseAtATime) {
  LockState lock;
  EXPECT_TRUE(lock.IsFree());
  lock.LockBy(LockCause::Hit);
  lock.LockBy(LockCause::Gravity);
  EXPECT_TRUE(lock.IsLockedBy(LockCause::Gravity));
  EXPECT_EQ(lock.GetKeyType(), LockCause::Gravity);
  lock.Release();
  EXPECT_TRUE(lock.IsFree());
}

TEST(LockStateTest, FreeOrLockedBy) {
  struct Case {
    LockCause held;
    LockCause asked;
    bool expected;
  };
  const std::vector<Case> cases = {
      {LockCause::NotLocked, LockCause::Hit, true},
      {LockCause::Hit, LockCause::Hit, true},
      {LockCause::Gravity, LockCause::Hit, false},
      {LockCause::Bookshelf, LockCause::Bookshelf, true},
  };
  for (const Case& c : cases) {
    LockState lock;
    lock.LockBy(c.held);
    EXPECT_EQ(lock.IsFreeOrLockedBy(c.asked), c.expected) << static_cast<int>(c.held);
  }
}

TEST(LockStateTest, ReleaseRecordsTheClockInTicks) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  LockState lock;
  const std::int64_t made = lock.LastReleaseLock();
  // 2026-01-01 in ticks of 100 ns since 0001-01-01.
  EXPECT_EQ(made, 621355968000000000LL + 1767225600LL * 10000000LL);
  clock.AdvanceSeconds(2.0);
  lock.LockBy(LockCause::Shuffle);
  lock.Release();
  EXPECT_EQ(lock.LastReleaseLock() - made, 20000000);
}

TEST(EventTest, HandlersRunInOrderAndCanLeaveWhileRunning) {
  Event<int> event;
  std::vector<std::string> calls;
  Event<int>::Id second = 0;
  event.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.Remove(second);
  });
  second = event.Add([&](int v) { calls.push_back("second " + std::to_string(v)); });
  event.Invoke(1);  // the snapshot still holds the second handler
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second 1", "first 2"}));
}

TEST(EventTest, SubscriptionRemovesItsHandlerAndOutlivesTheEvent) {
  Subscription kept;
  int count = 0;
  {
    Event<> event;
    kept = event.Subscribe([&] { ++count; });
    event.Invoke();
    kept.Reset();
    event.Invoke();
    EXPECT_EQ(count, 1);
    kept = event.Subscribe([&] { ++count; });
  }
  kept.Reset();  // the event is gone: nothing to remove, nothing breaks
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace tilvane::board
