/*
 * Checks how requests to hit a slot, its tiles or a stack travel from the two activation queues
 * into the frame's HitData. An Active call only stores the request; Update passes it on, the
 * general queue into the plainly named lists and the mechanic queue into the Mechanic ones. A
 * delayed request first loses the time step of each update and follows once its remainder is below
 * zero. EndFrame empties the HitData lists but not the queues, so a test that counts the output of
 * one update calls it beforehand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/model/core/HitData.h"
#include "board/testing/MatchTestBoard.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::MatchTestBoard;

class HitActivationTest : public tilvane::testing::HarnessTest {
 protected:
  // Must stay the first member: the reference and the three stacks below are initialised from it,
  // in declaration order.
  MatchTestBoard board{{"bgr"}};
  HitData& hits = board.Frame<HitData>();
  std::shared_ptr<ItemStack> a = board.StackAt({0, 0});
  std::shared_ptr<ItemStack> b = board.StackAt({1, 0});
  std::shared_ptr<ItemStack> c = board.StackAt({2, 0});
};

TEST_F(HitActivationTest, DelayedRequestsFollowThePlainOnesOnceTheirTimeRunsOut) {
  auto& queue = board.System<GeneralHitActivationSystem>();
  // Both delays are shorter than the step, 0.01 - 0.02 = -0.01 and 0.015 - 0.02 = -0.005, so a
  // single update releases them. The plain request for a is made last and still comes out first.
  queue.ActiveDelayedItemStackHit(b, 0.01f);
  queue.ActiveDelayedItemStackHit(c, 0.015f);
  queue.ActiveItemStackHit(a);
  queue.Update(0.02f);
  EXPECT_EQ(hits.ItemStacksToHit, (std::vector<std::shared_ptr<ItemStack>>{a, b, c}));
}

TEST_F(HitActivationTest, ADelayIsCountedDownOncePerUpdateAndReleasedBelowZero) {
  auto& queue = board.System<MechanicHitActivationSystem>();
  // Exact in binary: the remainder reaches 0 at the second update and is released at the third.
  queue.ActiveDelayedSlotHit(&board.SlotAt({0, 0}), 0.25f);
  // The remainder goes 0.125, 0, -0.125. Emptying the lists before each update makes the size show
  // what that update alone passed on.
  for (int update = 1; update <= 3; ++update) {
    board.EndFrame();
    queue.Update(0.125f);
    EXPECT_EQ(hits.MechanicSlotsToHit.size(), update == 3 ? 1u : 0u) << "update " << update;
  }
  board.EndFrame();
  queue.Update(0.125f);
  EXPECT_TRUE(hits.MechanicSlotsToHit.empty()) << "passed on once";
}

// The queue and the lists are arguments, so the same case can be run against both queues.
struct RequestCase {
  const char* name;
  std::function<void(BaseHitActivationSystem&, Slot*, const std::shared_ptr<ItemStack>&)> request;
  // The size of the request list it should land in.
  std::function<std::size_t(const HitRequestLists&)> list;
};

// Sums the five lists of both queues, ten in all, so a request that also landed in a wrong list or
// in the other queue raises the total.
std::size_t Total(HitData& hits) {
  std::size_t total = 0;
  for (const HitRequestLists lists : {hits.GeneralRequests(), hits.MechanicRequests()})
    total += lists.SlotsToHit.size() + lists.TilesToMandatoryFullHit.size() + lists.ItemStacksToHit.size() +
             lists.ItemStacksToFullHit.size() + lists.ItemStacksToMandatoryFullHit.size();
  return total;
}

TEST_F(HitActivationTest, EachRequestLandsTwiceInItsOwnListOfItsOwnQueue) {
  using Q = BaseHitActivationSystem;
  using S = const std::shared_ptr<ItemStack>&;
  using L = const HitRequestLists&;
  // The delayed cases ask for a delay of 0: the first update takes it to 0 - 0.02 = -0.02, below
  // zero, so they land in the same update as the plain ones and share their expectations.
  const std::vector<RequestCase> cases = {
      {"slot hit", [](Q& q, Slot* s, S) { q.ActiveSlotHit(s); }, [](L l) { return l.SlotsToHit.size(); }},
      {"tiles mandatory full hit", [](Q& q, Slot* s, S) { q.ActiveTilesMandatoryFullHit(s); },
       [](L l) { return l.TilesToMandatoryFullHit.size(); }},
      {"stack hit", [](Q& q, Slot*, S t) { q.ActiveItemStackHit(t); }, [](L l) { return l.ItemStacksToHit.size(); }},
      {"stack full hit", [](Q& q, Slot*, S t) { q.ActiveItemStackFullHit(t); },
       [](L l) { return l.ItemStacksToFullHit.size(); }},
      {"stack mandatory full hit", [](Q& q, Slot*, S t) { q.ActiveItemStackMandatoryFullHit(t); },
       [](L l) { return l.ItemStacksToMandatoryFullHit.size(); }},
      {"delayed slot hit", [](Q& q, Slot* s, S) { q.ActiveDelayedSlotHit(s, 0.0f); },
       [](L l) { return l.SlotsToHit.size(); }},
      {"delayed tiles mandatory full hit", [](Q& q, Slot* s, S) { q.ActiveDelayedTilesMandatoryFullHit(s, 0.0f); },
       [](L l) { return l.TilesToMandatoryFullHit.size(); }},
      {"delayed stack hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackHit(t, 0.0f); },
       [](L l) { return l.ItemStacksToHit.size(); }},
      {"delayed stack full hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackFullHit(t, 0.0f); },
       [](L l) { return l.ItemStacksToFullHit.size(); }},
      {"delayed stack mandatory full hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackMandatoryFullHit(t, 0.0f); },
       [](L l) { return l.ItemStacksToMandatoryFullHit.size(); }},
  };
  auto& general = board.System<GeneralHitActivationSystem>();
  auto& mechanic = board.System<MechanicHitActivationSystem>();
  struct Queue {
    const char* name;
    BaseHitActivationSystem& system;
    // Built before the updates and read after them, so it has to refer to the live lists in
    // HitData; a copy of their contents would still be empty at the check.
    HitRequestLists lists;
  };
  for (const Queue& queue : {Queue{"general", general, hits.GeneralRequests()},
                             Queue{"mechanic", mechanic, hits.MechanicRequests()}}) {
    for (const RequestCase& rc : cases) {
      board.EndFrame();
      // With nothing asked, both queues sleep; a request wakes its own queue only.
      general.Update(0.02f);
      mechanic.Update(0.02f);
      ASSERT_TRUE(general.IsAsleep() && mechanic.IsAsleep()) << queue.name << " " << rc.name;
      // Not merged: a target asked for twice is passed on twice.
      rc.request(queue.system, &board.SlotAt({0, 0}), a);
      rc.request(queue.system, &board.SlotAt({0, 0}), a);
      EXPECT_FALSE(queue.system.IsAsleep()) << queue.name << " " << rc.name;
      // Exactly one of the two is asleep, which together with the check above means the other
      // queue was not woken.
      EXPECT_NE(general.IsAsleep(), mechanic.IsAsleep()) << queue.name << " " << rc.name;
      general.Update(0.02f);
      mechanic.Update(0.02f);
      EXPECT_EQ(rc.list(queue.lists), 2u) << queue.name << " " << rc.name;
      EXPECT_EQ(Total(hits), 2u) << queue.name << " " << rc.name << ": no other list";
    }
  }
}

TEST_F(HitActivationTest, ARequestMadeAfterTheQueuesUpdateIsPassedOnInTheNextFrame) {
  auto& queue = board.System<MechanicHitActivationSystem>();
  queue.Update(0.02f);
  queue.ActiveItemStackHit(b);  // a mechanic reacting later in frame N
  EXPECT_TRUE(hits.MechanicItemStacksToHit.empty());
  board.EndFrame();
  queue.Update(0.02f);  // frame N + 1
  EXPECT_EQ(hits.MechanicItemStacksToHit, (std::vector<std::shared_ptr<ItemStack>>{b}));
}

TEST_F(HitActivationTest, QueuesKeepMissingTargetsAndSurviveAContinue) {
  auto& queue = board.System<GeneralHitActivationSystem>();
  queue.ActiveSlotHit(nullptr);
  // Outlasts the first update, 0.03 - 0.02 = 0.01, and comes due in the second, 0.01 - 0.02 =
  // -0.01. The Reset between them must therefore keep both the request and its remaining time.
  queue.ActiveDelayedItemStackHit(nullptr, 0.03f);
  queue.Update(0.02f);
  queue.Reset();  // a continue after a lose
  board.EndFrame();
  queue.Update(0.02f);
  EXPECT_TRUE(hits.SlotsToHit.empty());
  ASSERT_EQ(hits.ItemStacksToHit.size(), 1u) << "the delayed request outlived the continue";
  EXPECT_EQ(hits.ItemStacksToHit.front(), nullptr);
}

}  // namespace
}  // namespace tilvane::board
