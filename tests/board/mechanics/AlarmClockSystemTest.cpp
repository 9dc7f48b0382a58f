/*
 * Runs AlarmClockSystem frame by frame on a small board and checks when clocks count, ring, rewind
 * and drop out. The fixture places the clocks, attaches their views and then starts the system;
 * the tests feed it taps through Move and a settled board through Settle. Both helpers run one
 * Update and then end the frame, so the system itself has to remember a tap until a later Settle
 * lets it count. Results are read from the clocks' secondary layers, the session's alarm flag and
 * the recorded plays.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/mechanics/AlarmClockSystem.h"
#include "board/mechanics/RecordingSpinePlayer.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/TestModels.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/ViewItemStrategies.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using testing::RecordedView;

// A 3x3 board of beads with two blue clocks, at 2 on (1,1) and at 4 on (0,0), with views that record their plays.
class AlarmClockSystemTest : public tilvane::testing::HarnessTest {
 protected:
  AlarmClockSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"bgr", "r.b", ".br"},
                                                 [](di::DiContainer& c) {
                                                   c.BindInterfacesAndSelfTo<AlarmClockSystem>().AsSingle();
                                                 });
    ItemModel model = test::Bead(BeadColor::Blue, ItemType::BlueClock, 10);
    model.parentItemType = ItemType::AlarmClock;
    model.hasSecondaryLayer = true;
    // Both clocks share this one model, so what tells them apart is the secondary layer set on the
    // items below.
    const ItemModel& clockModel = board->OwnItemModel(model);
    for (auto [coord, countdown, index] : {std::tuple{Int2{1, 1}, 2, 0}, std::tuple{Int2{0, 0}, 4, 1}}) {
      board->Put(board->SlotAt(coord), clockModel);
      clocks[index] = board->StackAt(coord)->GetItem(ItemType::BlueClock);
      clocks[index]->SetSecondaryLayer(countdown);
      views[index].AttachTo(*clocks[index]);
      strategies[index] = std::make_unique<board_view::AlarmClockStrategy>(views[index].facade,
                                                                           board->Get<ItemStrategyHelper>());
      views[index].facade.Strategy = strategies[index].get();
    }
    // Comes last, when both clocks are on the board with their counts set and their views
    // attached.
    System().OnRegionChange(nullptr);
  }
  AlarmClockSystem& System() { return board->System<AlarmClockSystem>(); }
  LevelEndingData& Ending() { return board->Session<LevelEndingData>(); }
  void Move() {
    board->Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack());
    System().Update(0.02f);
    board->EndFrame();
  }
  // Shows the system a settled board for a single Update, then puts the stability count back to 0
  // so that a following Move again happens on an unsettled board.
  void Settle() {
    board->Session<SessionStabilityData>().StabilityFrames = 30;
    System().Update(0.02f);
    board->EndFrame();
    board->Session<SessionStabilityData>().StabilityFrames = 0;
  }

  std::unique_ptr<ExplosionTestBoard> board;
  Item* clocks[2] = {};
  RecordedView views[2];
  // Owns what the facades' raw Strategy pointers refer to. Declared after views, so the strategies
  // are destroyed before the facades they were built on.
  std::unique_ptr<board_view::AlarmClockStrategy> strategies[2];
};

TEST_F(AlarmClockSystemTest, CountsDownOncePerSettledMoveAndRingsAtZero) {
  Move();
  Move();
  EXPECT_EQ(clocks[0]->SecondaryLayer(), 2) << "nothing before the board settles";
  Settle();
  EXPECT_EQ(clocks[0]->SecondaryLayer(), 1) << "two moves before the board settled count once";
  EXPECT_EQ(clocks[1]->SecondaryLayer(), 3);
  EXPECT_FALSE(Ending().IsAnyClockAlarming);
  Settle();
  EXPECT_EQ(clocks[0]->SecondaryLayer(), 1) << "no move, no count";

  // This second counted move takes the clocks from 1 to 0 and from 3 to 2, so only the first may
  // ring.
  Move();
  Settle();
  EXPECT_EQ(clocks[0]->SecondaryLayer(), 0);
  EXPECT_TRUE(Ending().IsAnyClockAlarming) << "rings in the frame it reaches 0";
  EXPECT_EQ(views[0].player.played, (std::vector<std::string>{"time_end@0~"}));
  EXPECT_EQ(views[0].player.sortingOrder, AlarmClockSystem::AlarmSortingOrder);
  EXPECT_TRUE(views[1].player.played.empty());
  System().Update(0.02f);
  EXPECT_EQ(views[0].player.played.size(), 2u) << "the ring is asked for each frame while it shows 0";
}

TEST_F(AlarmClockSystemTest, ExtraMovesWindOnlyRingingClocksBackToFive) {
  // Setting 0 directly, with no move and no settled board, is enough to ring: the alarm follows
  // the count shown, not the act of counting down.
  clocks[0]->SetSecondaryLayer(0);
  System().Update(0.02f);
  ASSERT_TRUE(Ending().IsAnyClockAlarming);
  views[0].player.played.clear();

  // No Update runs before the next checks, so the flag, the count and the look must all be reset
  // within this call.
  Ending().InvokeOnPlayAfterLose();
  EXPECT_FALSE(Ending().IsAnyClockAlarming);
  EXPECT_EQ(clocks[0]->SecondaryLayer(), AlarmClockSystem::CountdownAfterExtraMoves);
  EXPECT_EQ(clocks[1]->SecondaryLayer(), 4) << "a clock that was not ringing keeps its count";
  EXPECT_EQ(views[0].player.played, (std::vector<std::string>{"idle_1@0~"}));
  EXPECT_EQ(views[0].player.sortingOrder, 10);
  System().Update(0.02f);
  EXPECT_FALSE(Ending().IsAnyClockAlarming);
}

TEST_F(AlarmClockSystemTest, AClockRemovedFromTheBoardNoLongerCounts) {
  Move();
  // Move has already ended its frame, so this entry belongs to the frame that Settle updates: the
  // removal and the pending count meet in one Update.
  board->Frame<HitData>().DestroyedItems.push_back(clocks[0]->shared_from_this());
  clocks[0]->SetSecondaryLayer(0);  // a clock finished by the move never rings
  Settle();
  EXPECT_FALSE(Ending().IsAnyClockAlarming);
  EXPECT_TRUE(views[0].player.played.empty());
  EXPECT_EQ(clocks[1]->SecondaryLayer(), 3);
}

}  // namespace
}  // namespace tilvane::board
