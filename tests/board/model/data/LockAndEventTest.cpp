#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "board/model/data/BoardRevision.h"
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

TEST(LockStateTest, AChangeOfCauseMovesTheBoardCountOnAndListsItsCellOncePerListing) {
  BoardRevision board;
  BoardRevision first, second;
  first.Follow(&board, 7);
  second.Follow(&board, 3);
  LockState a, b;
  a.TrackRevision(&first);
  b.TrackRevision(&second);
  using Cells = std::vector<std::uint32_t>;

  a.LockBy(LockCause::Hit);
  a.LockBy(LockCause::Hit);  // the same cause again changes nothing
  EXPECT_EQ(board.Value(), 1u);
  EXPECT_EQ(first.Value(), 1u);
  b.LockBy(LockCause::Gravity);
  a.Release();  // listed already: the cell keeps its first place
  EXPECT_EQ(board.Value(), 3u);
  EXPECT_EQ(first.Value(), 3u);
  EXPECT_EQ(second.Value(), 2u);
  EXPECT_EQ(board.ChangedCells(), (Cells{7, 3}));
  a.Release();  // free already
  EXPECT_EQ(board.Value(), 3u);

  board.ClearChangedCells();
  b.Release();
  board.Bump();  // the board's own change lists no cell
  EXPECT_EQ(board.Value(), 5u);
  EXPECT_EQ(second.Value(), 4u);
  EXPECT_EQ(board.ChangedCells(), (Cells{3}));
  EXPECT_EQ(first.Board(), &board);
  EXPECT_EQ(board.Board(), &board);
}

// The walk that reads the list as it goes starts a listing after each read and takes the whole list at its end: a
// cell changed in two listings is in it twice, each time in the order of its listing.
TEST(BoardRevisionTest, ListingsKeptInOneListAreHandedOverWholeAndACellFollowsTheBoardBehindAnother) {
  BoardRevision board;
  BoardRevision first, second, third;
  first.Follow(&board, 7);
  second.Follow(&board, 3);
  third.Follow(&first, 5);  // given a cell's revision: it follows that cell's board
  using Cells = std::vector<std::uint32_t>;

  first.Bump();
  second.Bump();
  board.StartListing();
  first.Bump();
  first.Bump();
  third.Bump();
  EXPECT_EQ(board.ChangedCells(), (Cells{7, 3, 7, 5}));
  EXPECT_EQ(board.Value(), 5u);
  EXPECT_EQ(third.Value(), 5u);
  EXPECT_EQ(first.Value(), 4u) << "a cell's count is the board's at the cell's own last change";
  EXPECT_EQ(third.Board(), &board);

  Cells taken{99};
  board.TakeChangedCells(taken);
  EXPECT_EQ(taken, (Cells{7, 3, 7, 5}));
  EXPECT_TRUE(board.ChangedCells().empty());
  second.Bump();
  first.Bump();
  EXPECT_EQ(board.ChangedCells(), (Cells{3, 7})) << "a new listing after the hand-over";
}

// In a merge window a cell changed again right after its own change in the window keeps that change's stamp: a
// reader that remembers the board's count before the window sees the cell changed all the same. A change after
// another cell's, in a new listing, or to a cell last changed before the window moves the count as outside one.
TEST(BoardRevisionTest, AMergeWindowFoldsACellsBackToBackChangesMadeInItIntoOne) {
  BoardRevision board;
  BoardRevision first, second;
  first.Follow(&board, 7);
  second.Follow(&board, 3);
  using Cells = std::vector<std::uint32_t>;

  first.Bump();  // 1: first, before any window
  const std::uint64_t read = board.Value();
  {
    const BoardRevision::Merging merging(board);
    first.Bump();  // 2: the change before was made outside the window, which a reader may have seen
    first.Bump();  // folded into 2
    EXPECT_EQ(board.Value(), 2u);
    EXPECT_EQ(first.Value(), 2u);
    EXPECT_GT(first.Value(), read) << "a reader of the count before the window sees the cell changed";
    second.Bump();  // 3
    first.Bump();   // 4: the board's last change was another cell's
    {
      const BoardRevision::Merging inner(first);  // given a cell: the window is its board's
      first.Bump();                               // folded into 4
    }
    first.Bump();  // folded into 4: the outer window is still open
    EXPECT_EQ(board.Value(), 4u);
    board.StartListing();
    first.Bump();  // 5: a new listing lists the cell again
    first.Bump();  // folded into 5
  }
  EXPECT_EQ(board.Value(), 5u);
  EXPECT_EQ(first.Value(), 5u);
  EXPECT_EQ(second.Value(), 3u);
  EXPECT_EQ(board.ChangedCells(), (Cells{7, 3, 7}));
  first.Bump();  // 6: the window is closed
  EXPECT_EQ(board.Value(), 6u);
  EXPECT_EQ(first.Value(), 6u);

  BoardRevision alone;  // a revision that follows no board counts every change, in a window or not
  {
    const BoardRevision::Merging merging(alone);
    alone.Bump();
    alone.Bump();
  }
  EXPECT_EQ(alone.Value(), 2u);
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

// An event keeps no state until its first handler, and one whose last handler left (or was cleared) is
// silent again: each step of a handler's life must still be seen by the next raise and the count.
TEST(EventTest, AnEventWithoutHandlersIsSilentAndTakesHandlersAgain) {
  Event<int> event;
  std::vector<int> seen;
  event.Invoke(1);  // nothing to run, nothing made
  event.Remove(7);
  event.Clear();
  EXPECT_TRUE(event.Empty());
  {
    Subscription subscription = event.Subscribe([&](int v) { seen.push_back(v); });
    event.Invoke(2);
    EXPECT_EQ(event.Count(), 1u);
  }
  event.Invoke(3);  // its last handler left
  EXPECT_TRUE(event.Empty());
  const Event<int>::Id id = event.Add([&](int v) { seen.push_back(10 * v); });
  event.Invoke(4);
  event.Clear();
  event.Invoke(5);
  event.Remove(id);
  event.Add([&](int v) { seen.push_back(100 * v); });
  event.Invoke(6);
  EXPECT_EQ(seen, (std::vector<int>{2, 40, 600}));
}

// Two threads add handlers to an event none has used yet: both handlers are kept.
TEST(EventTest, TwoThreadsAddingTheFirstHandlersKeepBoth) {
  for (int round = 0; round < 50; ++round) {
    Event<> event;
    std::atomic<int> count{0};
    std::thread other([&] { event.Add([&] { ++count; }); });
    event.Add([&] { ++count; });
    other.join();
    event.Invoke();
    ASSERT_EQ(count.load(), 2) << "round " << round;
  }
}

}  // namespace
}  // namespace tilvane::board
