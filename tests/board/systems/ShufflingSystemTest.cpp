/*
 * Drives the shuffling system on very small boards and checks which pieces move, what is locked
 * meanwhile and when a shuffle may start. A test makes the board dead, meaning still and with a
 * finished search that found no move, and one Update then starts the shuffle. The presentation
 * receives the moves and holds the completion callback, and the new places of the stacks are
 * checked once Complete() has run it. Completion clears the hint flags, so a test must call
 * DeadBoard() again before each further shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <memory>
#include <vector>

#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/HintData.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/entities/Item.h"
#include "board/systems/ShufflingSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/BoardShufflingPresentationHandler.h"
#include "platform/core/Random.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;
using CellStacks = std::unordered_map<Int2, ItemStack*, Int2Hash>;

// Holds the animation's completion until the test lets it finish.
class HeldShufflePresentation final : public board_view::BoardShufflingPresentationHandler {
 public:
  void Shuffle(const std::vector<ShuffleData>& shuffles, std::function<void()> onCompleted) override {
    // A copy, so the moves can still be inspected after the call has returned.
    moves = shuffles;
    pending = std::move(onCompleted);
  }
  void Complete() {
    // Taken out and cleared before the call, so a shuffle started from inside the callback would
    // keep its own new callback.
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done();
  }
  std::vector<ShuffleData> moves;
  std::function<void()> pending;
};

class ShufflingSystemTest : public tilvane::testing::HarnessTest {
 protected:
  // A fixed seed makes the shuffles the same on every run.
  ShufflingSystemTest() { core::Random::InitState(11); }

  // A board of the rows with the system and the held presentation bound.
  static std::unique_ptr<ExplosionTestBoard> Board(std::vector<std::string_view> rows,
                                                   HeldShufflePresentation& presentation) {
    // The board keeps using the presentation by reference, so the presentation has to outlive it.
    // The fixture's member does, and a local one must be declared before the board.
    return std::make_unique<ExplosionTestBoard>(std::move(rows), [&presentation](di::DiContainer& c) {
      c.Bind<board::IBoardShufflingPresentationHandler>().FromInstance(presentation);
      c.BindInterfacesAndSelfTo<ShufflingSystem>().AsSingle();
    });
  }
  // The system, with a shuffle delay of one second.
  static ShufflingSystem& System(ExplosionTestBoard& board) {
    // The same length as the default stillness in DeadBoard(), so the tests also show that
    // reaching the delay exactly is enough.
    board.presentation.shuffleDelay = 1.0f;
    return board.System<ShufflingSystem>();
  }
  // The board has been still for `stillFor` seconds and the hint search finished, finding no move.
  static void DeadBoard(ExplosionTestBoard& board, float stillFor = 1.0f) {
    board.Session<SessionStabilityData>().StabilityTime = stillFor;
    HintData& hints = board.Session<HintData>();
    // Both flags matter. A finished search without the second flag stands for a move that was
    // found, and then no shuffle is due.
    hints.IsFindingPatternFinished = true;
    hints.ShouldShuffleOnNoMoveAvailable = true;
  }
  // The stack of every cell, by cell.
  static CellStacks StacksByCell(ExplosionTestBoard& board) {
    // Raw pointers serve as identities for comparing before and after. A cell without a stack maps
    // to null.
    CellStacks stacks;
    for (Slot* slot : board.Slots().GetAllSlots()) stacks[slot->Coord] = slot->CurrentItemStack.get();
    return stacks;
  }
  // A box stands for a piece that takes no part in a shuffle, so tests use it to take cells out of
  // the choice.
  static ItemStack& Box(ExplosionTestBoard& board, Int2 coord) {
    ItemModel box = test::Plain(ItemType::Box);
    return board.Put(board.SlotAt(coord), board.OwnItemModel(box));
  }
  // Looks at the shuffle's own lock only, so an input lock with another cause does not count here.
  bool InputLocked(ExplosionTestBoard& board) { return board.Session<SessionInputData>().IsLockedBy(LockCause::Shuffle); }

  HeldShufflePresentation presentation;
};

// With two cells there is just one possible cycle, so the outcome is a plain swap whatever the
// random numbers are.
TEST_F(ShufflingSystemTest, TwoShufflableBeadsTradePlacesUnderShuffleLocksUntilTheAnimationEnds) {
  auto owned = Board({"br"}, presentation);
  ExplosionTestBoard& board = *owned;
  ShufflingSystem& system = System(board);
  ItemStack* blue = board.StackAt({0, 0}).get();
  ItemStack* red = board.StackAt({1, 0}).get();
  DeadBoard(board);
  // Set to true beforehand so that the check after the Update can tell that starting a shuffle
  // withdraws it.
  board.Frame<FrameStabilityData>().IsBoardStableInLastCheck = true;

  system.Update(0.02f);
  EXPECT_FALSE(board.Frame<FrameStabilityData>().IsBoardStableInLastCheck);
  EXPECT_TRUE(InputLocked(board));
  EXPECT_TRUE(board.Session<HintData>().IsShuffling);
  EXPECT_TRUE(blue->IsLockedBy(LockCause::Shuffle));
  EXPECT_TRUE(red->IsLockedBy(LockCause::Shuffle));
  ASSERT_EQ(presentation.moves.size(), 2u);
  // Nothing more starts while the animation plays.
  system.Update(0.02f);
  // Still 1, so the second Update did not count as another attempt.
  EXPECT_EQ(system.CurrentShufflesCount(), 1);

  presentation.Complete();
  EXPECT_EQ(board.StackAt({0, 0}).get(), red);
  EXPECT_EQ(board.StackAt({1, 0}).get(), blue);
  // The stack's link to its cell and its position must follow the swap, not only the cell's link
  // to the stack.
  EXPECT_EQ(blue->ParentSlot(), &board.SlotAt({1, 0}));
  EXPECT_EQ(blue->Position.x, board.SlotAt({1, 0}).Position.x);
  EXPECT_TRUE(blue->IsFree());
  EXPECT_TRUE(red->IsFree());
  EXPECT_FALSE(InputLocked(board));
  const HintData& hints = board.Session<HintData>();
  // With all three flags down, a new search has to finish before another shuffle can be due.
  EXPECT_FALSE(hints.IsShuffling || hints.IsFindingPatternFinished || hints.ShouldShuffleOnNoMoveAvailable);
}

TEST_F(ShufflingSystemTest, OnlyFreeColouredSwappablePiecesOfTheRegionMoveAlongOneCycle) {
  auto owned = Board({"brgb", "gbrr", "rgbg"}, presentation);
  ExplosionTestBoard& board = *owned;
  ShufflingSystem& system = System(board);
  // The box is excluded by its kind, the next cell by its lock and column 3 by lying outside the
  // region.
  Box(board, {0, 0});
  // A board-locked cell leaves the pieces still, so the board counts as stable.
  board.SlotAt({1, 0}).Lock(LockCause::Tutorial);
  std::vector<Int2> region;
  for (Slot* slot : board.Slots().GetAllSlots())
    if (slot->Coord.x != 3) region.push_back(slot->Coord);
  board.Slots().SetCurrentRegionSlots(region);
  // The region's cells were replaced by hand, so the change has to be announced by hand too. The
  // event carries no region here.
  board.Session<GameplayEventsData>().OnRegionChange.Invoke(nullptr);
  // Taken before the Update, as the cells to compare with once the animation has ended.
  const CellStacks before = StacksByCell(board);
  DeadBoard(board);

  system.Update(0.02f);
  ASSERT_TRUE(presentation.pending);
  presentation.Complete();
  const CellStacks after = StacksByCell(board);
  std::vector<ItemStack*> movedBefore, movedAfter;
  for (const auto& [coord, stack] : before) {
    const bool stays = coord == Int2{0, 0} || coord == Int2{1, 0} || coord.x == 3;
    if (stays) {
      EXPECT_EQ(after.at(coord), stack) << coord.ToString();
      continue;
    }
    // A single cycle through every chosen cell leaves no stack where it was.
    EXPECT_NE(after.at(coord), stack) << coord.ToString();
    movedBefore.push_back(stack);
    movedAfter.push_back(after.at(coord));
  }
  // Twelve cells, less the three of column 3, the box and the locked cell, leave seven.
  EXPECT_EQ(movedBefore.size(), 7u);
  // Sorted, the two lists must be equal: the same seven stacks are there afterwards, with none
  // lost and none in two cells.
  std::sort(movedBefore.begin(), movedBefore.end());
  std::sort(movedAfter.begin(), movedAfter.end());
  EXPECT_EQ(movedBefore, movedAfter);
  // The stack in the locked cell was not picked, so it carries no shuffle lock either.
  EXPECT_TRUE(board.StackAt({1, 0})->IsFree());
}

// A cycle of length one leads back to its start, so the only move has the bead's own cell as its
// destination. It still goes through the presentation and raises the count to 1.
TEST_F(ShufflingSystemTest, ASingleBeadAmongBoxesMovesOntoItsOwnCellAndTheShuffleCounts) {
  auto owned = Board({"bbb"}, presentation);
  ExplosionTestBoard& board = *owned;
  ShufflingSystem& system = System(board);
  Box(board, {0, 0});
  Box(board, {2, 0});
  ItemStack* bead = board.StackAt({1, 0}).get();
  DeadBoard(board);

  system.Update(0.02f);
  ASSERT_EQ(presentation.moves.size(), 1u);
  EXPECT_EQ(presentation.moves[0].Destination, &board.SlotAt({1, 0}));
  presentation.Complete();
  EXPECT_EQ(board.StackAt({1, 0}).get(), bead);
  EXPECT_EQ(system.CurrentShufflesCount(), 1);
  EXPECT_FALSE(InputLocked(board));
}

// With no piece to move there is no animation to wait for, so the same Update takes the input lock
// off again and never calls the presentation.
TEST_F(ShufflingSystemTest, ARegionWithNothingToShuffleFinishesInTheSameStep) {
  auto owned = Board({"bb"}, presentation);
  ExplosionTestBoard& board = *owned;
  ShufflingSystem& system = System(board);
  Box(board, {0, 0});
  Box(board, {1, 0});
  DeadBoard(board);
  // Gives the list something to lose, since an empty list at the end would otherwise prove
  // nothing.
  board.Session<HintData>().HintPatterns.push_back(std::make_shared<Pattern>());

  system.Update(0.02f);
  EXPECT_FALSE(InputLocked(board));
  EXPECT_FALSE(presentation.pending);
  EXPECT_FALSE(board.Session<HintData>().IsShuffling);
  EXPECT_TRUE(board.Session<HintData>().HintPatterns.empty());
}

// Uses up MaxShuffleCount ordinary shuffles, each ending on a board that is declared dead again.
// The next attempt takes the other path and places a bomb.
TEST_F(ShufflingSystemTest, FromTheFifthFruitlessAttemptABombReplacesAPieceUntilAMoveIsFound) {
  auto owned = Board({"brg", "gbr"}, presentation);
  ExplosionTestBoard& board = *owned;
  ShufflingSystem& system = System(board);
  for (int attempt = 0; attempt < ShufflingSystem::MaxShuffleCount; ++attempt) {
    // Needed on every pass, because the completed shuffle before it cleared the flags.
    DeadBoard(board);
    system.Update(0.02f);
    ASSERT_TRUE(presentation.pending) << attempt;
    presentation.Complete();
  }
  // Looks through the whole stack of each cell, and skips cells without one.
  auto bombs = [&board] {
    int count = 0;
    for (Slot* slot : board.Slots().GetAllSlots())
      if (slot->CurrentItemStack && slot->CurrentItemStack->HasItemOfType(ItemType::Bomb)) ++count;
    return count;
  };
  EXPECT_EQ(bombs(), 0);

  DeadBoard(board);
  system.Update(0.02f);
  // The bomb goes in within the step itself, so there is no callback to wait for and the input is
  // free at once.
  EXPECT_FALSE(presentation.pending);
  EXPECT_EQ(bombs(), 1);
  EXPECT_FALSE(InputLocked(board));
  EXPECT_FALSE(board.Session<HintData>().IsShuffling);

  // A check that finds a move starts the count again: the next dead board shuffles.
  board.Session<HintData>().IsFindingPatternFinished = true;
  system.Update(0.02f);
  // The finished flag was raised alone, without the request to shuffle, which is how a found move
  // looks to the system.
  EXPECT_EQ(system.CurrentShufflesCount(), 0);
  DeadBoard(board);
  system.Update(0.02f);
  EXPECT_TRUE(presentation.pending);
  EXPECT_EQ(system.CurrentShufflesCount(), 1);
}

// Each case takes a board that would shuffle and changes one condition, so that condition alone
// explains why nothing happens.
TEST_F(ShufflingSystemTest, NoShuffleStartsBeforeTheDelayOrWhileSomethingElseHoldsTheBoard) {
  struct Case {
    const char* name;
    std::function<void(ExplosionTestBoard&)> hold;
  };
  const Case cases[] = {
      {"still for less than the delay",
       [](ExplosionTestBoard& b) { b.Session<SessionStabilityData>().StabilityTime = 0.875f; }},
      {"a piece still moving", [](ExplosionTestBoard& b) { b.StackAt({0, 0})->Lock(LockCause::Gravity); }},
      {"hint search running", [](ExplosionTestBoard& b) { b.Session<HintData>().IsFindingPattern = true; }},
      {"hint search not finished",
       [](ExplosionTestBoard& b) { b.Session<HintData>().IsFindingPatternFinished = false; }},
      {"booster selected",
       [](ExplosionTestBoard& b) { b.Session<SessionBoosterData>().ActiveBooster = Booster::Hammer; }},
      {"tutorial running",
       [](ExplosionTestBoard& b) {
         b.Session<TutorialData>().HasTutorial = true;
         b.Session<TutorialData>().IsTutorialFinished = false;
       }},
      {"input locked", [](ExplosionTestBoard& b) { b.Session<SessionInputData>().AddLockedBy(LockCause::SwapExecution); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh presentation and board for each case keep one hold from leaking into the next. The
    // presentation comes first so that it is destroyed after the board that refers to it.
    HeldShufflePresentation local;
    auto owned = Board({"br"}, local);
    ExplosionTestBoard& board = *owned;
    ShufflingSystem& system = System(board);
    DeadBoard(board);
    // Has to come after DeadBoard(), which would overwrite the stillness time and the finished
    // flag that some cases change. The moving piece is held while the stillness time still reads
    // one second, so the timer alone does not decide.
    c.hold(board);
    ItemStack* blue = board.StackAt({0, 0}).get();

    system.Update(0.02f);
    EXPECT_FALSE(local.pending);
    EXPECT_EQ(board.StackAt({0, 0}).get(), blue);
    EXPECT_FALSE(board.Session<HintData>().IsShuffling);
    // A refused start must not use up one of the attempts that lead to the bomb.
    EXPECT_EQ(system.CurrentShufflesCount(), 0);
  }
}

}  // namespace
}  // namespace tilvane::board
