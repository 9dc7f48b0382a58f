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
  MatchTestBoard board{{"bgr"}};
  HitData& hits = board.Frame<HitData>();
  std::shared_ptr<ItemStack> a = board.StackAt({0, 0});
  std::shared_ptr<ItemStack> b = board.StackAt({1, 0});
  std::shared_ptr<ItemStack> c = board.StackAt({2, 0});
};

TEST_F(HitActivationTest, DelayedRequestsFollowThePlainOnesOnceTheirTimeRunsOut) {
  auto& queue = board.System<GeneralHitActivationSystem>();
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
  for (int update = 1; update <= 3; ++update) {
    board.EndFrame();
    queue.Update(0.125f);
    EXPECT_EQ(hits.MechanicSlotsToHit.size(), update == 3 ? 1u : 0u) << "update " << update;
  }
  board.EndFrame();
  queue.Update(0.125f);
  EXPECT_TRUE(hits.MechanicSlotsToHit.empty()) << "passed on once";
}

struct RequestCase {
  const char* name;
  std::function<void(BaseHitActivationSystem&, Slot*, const std::shared_ptr<ItemStack>&)> request;
  std::function<std::size_t(const HitData&)> generalList;
  std::function<std::size_t(const HitData&)> mechanicList;
};

std::size_t Total(const HitData& hits) {
  return hits.SlotsToHit.size() + hits.TilesToMandatoryFullHit.size() + hits.ItemStacksToHit.size() +
         hits.ItemStacksToFullHit.size() + hits.ItemStacksToMandatoryFullHit.size() + hits.MechanicSlotsToHit.size() +
         hits.MechanicTilesToMandatoryFullHit.size() + hits.MechanicItemStacksToHit.size() +
         hits.MechanicItemStacksToFullHit.size() + hits.MechanicItemStacksToMandatoryFullHit.size();
}

TEST_F(HitActivationTest, EachRequestLandsTwiceInItsOwnListOfItsOwnQueue) {
  using Q = BaseHitActivationSystem;
  using S = const std::shared_ptr<ItemStack>&;
  const std::vector<RequestCase> cases = {
      {"slot hit", [](Q& q, Slot* s, S) { q.ActiveSlotHit(s); },
       [](const HitData& h) { return h.SlotsToHit.size(); }, [](const HitData& h) { return h.MechanicSlotsToHit.size(); }},
      {"tiles mandatory full hit", [](Q& q, Slot* s, S) { q.ActiveTilesMandatoryFullHit(s); },
       [](const HitData& h) { return h.TilesToMandatoryFullHit.size(); },
       [](const HitData& h) { return h.MechanicTilesToMandatoryFullHit.size(); }},
      {"stack hit", [](Q& q, Slot*, S t) { q.ActiveItemStackHit(t); },
       [](const HitData& h) { return h.ItemStacksToHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToHit.size(); }},
      {"stack full hit", [](Q& q, Slot*, S t) { q.ActiveItemStackFullHit(t); },
       [](const HitData& h) { return h.ItemStacksToFullHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToFullHit.size(); }},
      {"stack mandatory full hit", [](Q& q, Slot*, S t) { q.ActiveItemStackMandatoryFullHit(t); },
       [](const HitData& h) { return h.ItemStacksToMandatoryFullHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToMandatoryFullHit.size(); }},
      {"delayed slot hit", [](Q& q, Slot* s, S) { q.ActiveDelayedSlotHit(s, 0.0f); },
       [](const HitData& h) { return h.SlotsToHit.size(); }, [](const HitData& h) { return h.MechanicSlotsToHit.size(); }},
      {"delayed tiles mandatory full hit", [](Q& q, Slot* s, S) { q.ActiveDelayedTilesMandatoryFullHit(s, 0.0f); },
       [](const HitData& h) { return h.TilesToMandatoryFullHit.size(); },
       [](const HitData& h) { return h.MechanicTilesToMandatoryFullHit.size(); }},
      {"delayed stack hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackHit(t, 0.0f); },
       [](const HitData& h) { return h.ItemStacksToHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToHit.size(); }},
      {"delayed stack full hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackFullHit(t, 0.0f); },
       [](const HitData& h) { return h.ItemStacksToFullHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToFullHit.size(); }},
      {"delayed stack mandatory full hit", [](Q& q, Slot*, S t) { q.ActiveDelayedItemStackMandatoryFullHit(t, 0.0f); },
       [](const HitData& h) { return h.ItemStacksToMandatoryFullHit.size(); },
       [](const HitData& h) { return h.MechanicItemStacksToMandatoryFullHit.size(); }},
  };
  auto& general = board.System<GeneralHitActivationSystem>();
  auto& mechanic = board.System<MechanicHitActivationSystem>();
  for (const RequestCase& rc : cases) {
    board.EndFrame();
    // Not merged: a target asked for twice is passed on twice.
    rc.request(general, &board.SlotAt({0, 0}), a);
    rc.request(general, &board.SlotAt({0, 0}), a);
    general.Update(0.02f);
    mechanic.Update(0.02f);
    EXPECT_EQ(rc.generalList(hits), 2u) << rc.name;
    EXPECT_EQ(Total(hits), 2u) << rc.name << ": no other list";

    board.EndFrame();
    rc.request(mechanic, &board.SlotAt({0, 0}), a);
    rc.request(mechanic, &board.SlotAt({0, 0}), a);
    general.Update(0.02f);
    mechanic.Update(0.02f);
    EXPECT_EQ(rc.mechanicList(hits), 2u) << rc.name;
    EXPECT_EQ(Total(hits), 2u) << rc.name << ": no other list";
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
