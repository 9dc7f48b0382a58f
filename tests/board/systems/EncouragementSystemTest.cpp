/*
 * Feeds combinations, moves and collected-piece counts to the encouragement system and reads the
 * messages from the real presentation handler. Combinations and taps are frame data, which Step()
 * clears after the update, so they last one step. The counts are session data and carry over until
 * a move resets them. A test therefore queues its input, steps, and then looks at the list of
 * messages, which grows over the whole test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/model/core/EncouragementData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/TestModels.h"
#include "board/systems/EncouragementSystem.h"
#include "board/testing/BoardTestScope.h"
#include "board_view/EncouragementPresentationHandler.h"

namespace tilvane::board {
namespace {

using Shown = board_view::EncouragementPresentationHandler::ShownEncouragement;

class EncouragementSystemTest : public ::testing::Test {
 protected:
  EncouragementSystemTest() {
    board.Container().Bind<board::IEncouragementPresentationHandler>().FromInstance(presentation);
    board.Container().BindInterfacesAndSelfTo<EncouragementSystem>().AsSingle();
    board.AddBlock(0, 0, 3, 3);
    board.FinishBoard();
    // Different spacing on each axis makes a swapped or raw coordinate show up: cell {2, 1} lies
    // at (3.0, 2.0).
    for (Slot* slot : board.Slots().GetAllSlots()) slot->Position = {slot->Coord.x * 1.5f, slot->Coord.y * 2.0f};
    board.Get<EncouragementSystem>().Initialize();
  }

  // A combination of the kind set off on the cell this step.
  void Combination(ExplosionType type, Int2 coord) {
    ItemModel& model = board.OwnItemModel(test::Plain(ItemType::Bomb));
    model.explosionType = ExplosionType::Bomb;
    auto stack = ItemStack::CreateItemStack();
    // Keeps the stack, and so its two items, alive after this helper returns, since the queued
    // data refers to them.
    _stacks.push_back(stack);
    CombinationExplosionProcessingData data(&board.Slots().Get(coord), stack->AddItem(model), stack->AddItem(model));
    // The kind is set on the combination itself; both items are plain bombs whatever type is asked
    // for.
    data.ExplosionType = type;
    board.Frame<ExplosionActivationData>().ActivatedCombinations().push_back(data);
  }
  // The tapped stack is empty: for these tests it matters that a tap was recorded, not what was
  // tapped.
  void Move() { board.Frame<UserActionData>().SuccessfulTaps.push_back(ItemStack::CreateItemStack()); }
  void Step() {
    board.Get<EncouragementSystem>().Update(0.02f);
    // Clearing must follow the update. Done earlier, it would remove the input before the system
    // saw it; left out, the same move would be seen again in the next step.
    board.Get<FrameDataContainer>().Clear();
  }
  EncouragementData& Counts() { return board.Session<EncouragementData>(); }
  const std::vector<Shown>& ShownMessages() const { return presentation.Shown(); }

  testing::BoardTestScope board{3, 3};
  board_view::EncouragementPresentationHandler presentation;

 private:
  std::vector<std::shared_ptr<ItemStack>> _stacks;
};

TEST_F(EncouragementSystemTest, PaperPlaneAndRocketBombCombinationsShowTheCombinationMessageAtTheirCell) {
  for (ExplosionType type : {ExplosionType::VerticalRocketPaperPlaneCombination,
                             ExplosionType::HorizontalRocketPaperPlaneCombination,
                             ExplosionType::BombPaperPlaneCombination, ExplosionType::RocketBombCombination})
    Combination(type, {2, 1});
  Step();
  ASSERT_EQ(ShownMessages().size(), 4u);
  for (const Shown& shown : ShownMessages()) {
    EXPECT_EQ(shown.Type, EncourageType::Combination);
    ASSERT_TRUE(shown.Position);
    EXPECT_FLOAT_EQ(shown.Position->x, 3.0f);
    EXPECT_FLOAT_EQ(shown.Position->y, 2.0f);
    EXPECT_FLOAT_EQ(shown.Position->z, 0.0f);
  }
}

// The combination that shows nothing is queued first, so the one behind it, which would show a
// message alone, is never reached. Two different pairs are tried, in separate steps.
TEST_F(EncouragementSystemTest, AnyOtherCombinationEndsTheScan) {
  Combination(ExplosionType::DoubleBombCombination, {0, 0});
  Combination(ExplosionType::VerticalRocketPaperPlaneCombination, {1, 1});
  Step();
  Combination(ExplosionType::DoubleRocketCombination, {0, 0});
  Combination(ExplosionType::RocketBombCombination, {1, 1});
  Step();
  EXPECT_TRUE(ShownMessages().empty());
}

TEST_F(EncouragementSystemTest, ADoubleRainbowShowsWellDoneAtItsCellAndNoCountedOneFollowsInThatMove) {
  Move();
  Combination(ExplosionType::DoubleRainbowCombination, {1, 2});
  Step();
  // Both counts are past what the last test here needs for a message, 10 goal pieces or 2
  // drop-downs, yet the move has already had its message.
  Counts().CollectedTargets = 12;
  Counts().CollectedDropDowns = 3;
  Step();
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].Type, EncourageType::WellDone);
  ASSERT_TRUE(ShownMessages()[0].Position);
  // Row 2 times the spacing of 2.0 gives 4.0.
  EXPECT_FLOAT_EQ(ShownMessages()[0].Position->y, 4.0f);
}

TEST_F(EncouragementSystemTest, TenGoalPiecesAfterAMoveShowWellDoneOnceInTheStepOfTheTenth) {
  // Pieces counted before the move and in its own step are cleared with the move.
  Counts().CollectedTargets = 20;
  Move();
  Step();
  EXPECT_TRUE(ShownMessages().empty());
  for (int piece = 1; piece <= 9; ++piece) {
    // One piece per step, so nine steps stay silent and the tenth piece shows the message in its
    // own step.
    ++Counts().CollectedTargets;
    Step();
  }
  EXPECT_TRUE(ShownMessages().empty());
  ++Counts().CollectedTargets;
  Step();
  ASSERT_EQ(ShownMessages().size(), 1u);
  EXPECT_EQ(ShownMessages()[0].Type, EncourageType::WellDone);
  // A counted message belongs to no cell, so it carries no position, unlike the one for a
  // combination.
  EXPECT_FALSE(ShownMessages()[0].Position);
  // The count goes from 10 to 15 within the same move, which must not bring a second message.
  Counts().CollectedTargets += 5;
  Step();
  EXPECT_EQ(ShownMessages().size(), 1u);

  // The next move counts again.
  Move();
  Step();
  // Drop-downs have a lower threshold: 1 shows nothing and 2 shows the message. The 15 goal pieces
  // from the last move were cleared by the new one, or the message would have come already.
  Counts().CollectedDropDowns = 1;
  Step();
  EXPECT_EQ(ShownMessages().size(), 1u);
  Counts().CollectedDropDowns = 2;
  Step();
  EXPECT_EQ(ShownMessages().size(), 2u);
}

}  // namespace
}  // namespace tilvane::board
