/*
 * Drives the tutorial system over a small board by hand and checks which commands and cells are
 * open to the player as steps come and go. The fixture builds the board and its two steps; a test
 * sets the stillness time, adds a move to the frame data and calls Update itself, so no clock is
 * involved. Locks carry a cause, and the lock helpers ask only about the tutorial's own. After a
 * move ends a step, the next one appears only when the board has been still again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "analytics/testing/AnalyticsStandIns.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SessionStabilityData.h"
#include "board/model/core/TutorialData.h"
#include "board/model/core/UserActionData.h"
#include "board/systems/TutorialSystem.h"
#include "board/testing/ExplosionTestBoard.h"
#include "board_view/TutorialPresentationHandler.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using testing::ExplosionTestBoard;

TutorialStep Step(InputCommandType command, std::vector<Int2> highlighted) {
  TutorialStep step;
  step.IsInteractable = true;
  step.allowedInputCommand = command;
  for (Int2 coord : highlighted) step.SlotsToHighlight.push_back({coord, true});
  return step;
}

// A 4x4 board whose level has a two-step tutorial: a swap of (2,2) with (2,3), then a tap on (1,1).
class TutorialSystemTest : public tilvane::testing::HarnessTest {
 protected:
  TutorialSystemTest() {
    board = std::make_unique<ExplosionTestBoard>(std::vector<std::string_view>{"brgb", "gbrg", "rgbr", "brgb"},
                                                 [this](di::DiContainer& c) {
                                                   analyticsStandIns.Bind(c);
                                                   c.BindInterfacesAndSelfTo<board_view::TutorialPresentationHandler>()
                                                       .AsSingle();
                                                   c.BindInterfacesAndSelfTo<TutorialSystem>().AsSingle();
                                                 });
    // The level is filled in before a test asks for the system, so a test can still change it
    // first, as the one without a tutorial does.
    board->level.hasTutorial = true;
    board->level.levelNumber = 4;
    // The far corner is held by an inactive highlight entry: it does not count as highlighted.
    TutorialStep swap = Step(InputCommandType::Swap, {{2, 2}, {2, 3}});
    swap.SlotsToHighlight.push_back({{0, 0}, false});
    board->level.tutorialSteps = {swap, Step(InputCommandType::Tap, {{1, 1}})};
  }
  TutorialSystem& System() { return board->System<TutorialSystem>(); }
  // Writes the stillness time outright instead of letting it build up over frames: 0.4 is too
  // short for a step to appear, 0.5 is enough.
  void StillFor(float seconds) { board->Session<SessionStabilityData>().StabilityTime = seconds; }
  bool BoardLocked() { return board->Session<SessionInputData>().IsLockedBy(LockCause::Tutorial); }
  bool InputLocked(Int2 coord) { return board->SlotAt(coord).InputLockState.IsLockedBy(LockCause::Tutorial); }
  std::vector<std::pair<std::int32_t, std::int32_t>>& Reported() {
    return board->Get<analytics::AnalyticsEventEmitter>().Tutorial().TutorialSteps;
  }
  // Records the same swap whatever the current step allows. It ends the tap step too, so in these
  // tests a successful action is enough and need not match the allowed command.
  void PlayerMoved() {
    board->Frame<UserActionData>().SuccessfulSwaps.push_back(
        std::make_shared<ExecutedSwapData>(&board->SlotAt({2, 2}), &board->SlotAt({2, 3})));
  }

  analytics::testing::AnalyticsStandIns analyticsStandIns;
  std::unique_ptr<ExplosionTestBoard> board;
};

TEST_F(TutorialSystemTest, StepsShowOnAStillBoardLockTheOtherCellsAndEndWithTheBoardFree) {
  TutorialSystem& system = System();
  EXPECT_TRUE(BoardLocked());
  StillFor(0.4f);
  system.Update(0.02f);
  EXPECT_TRUE(Reported().empty()) << "the board has not been still long enough";

  StillFor(0.5f);
  system.Update(0.02f);
  EXPECT_FALSE(BoardLocked());
  SessionInputData& input = board->Session<SessionInputData>();
  EXPECT_EQ(input.AllowedCommand, InputCommandType::Swap);
  EXPECT_FALSE(InputLocked({2, 2}) || InputLocked({2, 3}));
  EXPECT_TRUE(InputLocked({3, 3})) << "a swap of (2,3) with (3,3) is refused";
  // (0,0) is in the step's list but inactive, so it is locked like a cell that is not listed.
  EXPECT_TRUE(InputLocked({0, 0}));
  EXPECT_EQ(board->Get<board_view::TutorialPresentationHandler>().ShownSteps.size(), 1u);

  PlayerMoved();
  system.Update(0.02f);
  board->EndFrame();
  StillFor(0.0f);
  system.Update(0.02f);
  EXPECT_TRUE(BoardLocked()) << "between steps";
  // Between steps the lock lies on the whole board and no longer on single cells.
  EXPECT_FALSE(InputLocked({3, 3}));
  EXPECT_EQ(input.AllowedCommand, InputCommandType::None);
  StillFor(0.5f);
  system.Update(0.02f);
  EXPECT_EQ(input.AllowedCommand, InputCommandType::Tap) << "refuses swaps even between highlighted cells";
  EXPECT_TRUE(InputLocked({2, 2}));

  PlayerMoved();
  system.Update(0.02f);
  board->EndFrame();
  system.Update(0.02f);
  TutorialData& tutorial = board->Session<TutorialData>();
  EXPECT_TRUE(tutorial.IsTutorialFinished);
  EXPECT_FALSE(BoardLocked());
  EXPECT_EQ(input.AllowedCommand, InputCommandType::None);
  // Each pair is level number and step index. Two steps give three reports, the last index being
  // one past the final step.
  EXPECT_EQ(Reported(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 0}, {4, 1}, {4, 2}}));

  // A finished tutorial ignores further input: neither marking the step as done nor another move
  // may advance the index, lock the board or add a report.
  const std::int32_t step = tutorial.CurrentTutorialStep;
  tutorial.SetCurrentStepAsDone();
  PlayerMoved();
  system.Update(0.02f);
  EXPECT_EQ(tutorial.CurrentTutorialStep, step);
  EXPECT_FALSE(BoardLocked());
  EXPECT_EQ(Reported().size(), 3u);
}

TEST_F(TutorialSystemTest, BoardLockedCellsAndOtherCausesInputLocksAreLeftAlone) {
  board->SlotAt({3, 3}).Lock(LockCause::Hit);
  TutorialSystem& system = System();
  StillFor(1.0f);
  system.Update(0.02f);
  EXPECT_FALSE(InputLocked({3, 3})) << "board-locked when the step started";

  // Adds a second cause to a cell the running step has closed. Ending the step takes away the
  // tutorial's cause alone, so (1,3) keeps Shuffle while (0,0) becomes wholly free.
  board->SlotAt({1, 3}).InputLockState.LockBy(LockCause::Shuffle);
  PlayerMoved();
  system.Update(0.02f);
  board->EndFrame();
  StillFor(0.0f);
  system.Update(0.02f);
  EXPECT_TRUE(board->SlotAt({1, 3}).InputLockState.IsLockedBy(LockCause::Shuffle));
  EXPECT_TRUE(board->SlotAt({0, 0}).InputLockState.IsFree());
}

TEST_F(TutorialSystemTest, ALevelWithoutTutorialDoesNotRunTheSystem) {
  board->level.hasTutorial = false;
  EXPECT_FALSE(System().IsSystemActiveInLevel());
}

}  // namespace
}  // namespace tilvane::board
