// A whole level from its asset to its result, without views (every presentation completes at once): the short
// blue-bead level (six blue beads to collect in three moves, a fixed board whose generators never make blue),
// its swaps sent through the board's input the way the touch handling sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "board/model/core/BonusTimeData.h"
#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/FrameDataContainer.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/data/Side.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "board/systems/InputSystem.h"
#include "board/systems/LevelEndingSystem.h"
#include "level_scene/composition/BoardMoves.h"
#include "level_scene/composition/LevelScope.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using board::GameState;
using testing::BoardMoves;
using testing::Move;

class WholeLevelTest : public tilvane::testing::HarnessTest {
 protected:
  WholeLevelTest() : scope("CoreGame\\Levels\\Default\\Level4") {
    scope.Play();
    slots = &scope.Get<SlotContainer>();
  }

  bool Settled() const {
    for (Slot* slot : slots->GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() != GravityState::Resting) return false;
    }
    return true;
  }
  // Runs until the board rests (and still does a while later) or the level has a result.
  bool RunUntilCalm() {
    for (int calm = 0, frames = 0; frames < 3000; ++frames) {
      if (Ended()) return true;
      calm = Settled() ? calm + 1 : 0;
      if (calm == 40) return true;
      harness.Frame();
    }
    return false;
  }
  bool Ended() const {
    const GameState state = scope.stateManager.CurrentState();
    return state == GameState::Win || state == GameState::Lose;
  }
  std::size_t Requests(GameState state) const {
    const auto& requested = scope.stateManager.requested;
    return static_cast<std::size_t>(std::count(requested.begin(), requested.end(), state));
  }

  void Swap(const Move& move) {
    const Side direction = move.to.x > move.from.x ? Side::Right : Side::Top;
    scope.Get<InputSystem>().Apply(scope.Get<CommandFactory>().CreateCommand(
        InputCommandType::Swap, {{Keys::ItemStack, (*slots)[move.from]->CurrentItemStack}, {Keys::Direction, direction}}));
  }
  // The first rightward or upward swap whose line is (or is not) blue.
  std::optional<Move> FindMove(bool blue) const {
    const BoardMoves moves(*slots);
    for (Slot* slot : slots->GetCurrentRegionSlots()) {
      for (Int2 step : {Int2{1, 0}, Int2{0, 1}}) {
        const Move move{slot->Coord, {slot->Coord.x + step.x, slot->Coord.y + step.y}};
        if (!slots->IsInRange(move.to.x, move.to.y)) continue;
        const BeadColor a = moves.ColorAt(move.from, {}), b = moves.ColorAt(move.to, {});
        if (a == BeadColor::None || b == BeadColor::None || a == b) continue;
        const bool lineFrom = !moves.LineThrough(move.from, move).empty();
        const bool lineTo = !moves.LineThrough(move.to, move).empty();
        if (!lineFrom && !lineTo) continue;
        const bool makesBlue = (lineFrom && b == BeadColor::Blue) || (lineTo && a == BeadColor::Blue);
        if (makesBlue == blue) return move;
      }
    }
    return std::nullopt;
  }
  int BlueLeft() { return scope.Get<TargetManager>().GetTargetTracker(TargetItem::BlueBead)->TotalRemainingAmount(); }

  level::LevelScope scope;
  SlotContainer* slots = nullptr;
  // Whether the bonus time had ended by the time the win was asked for (the board's disappearance lies between):
  // the ending system leaves its wait for the bonus time only in the step in which it ends.
  std::optional<bool> bonusTimeEndedAtWin;
};

TEST_F(WholeLevelTest, TwoSwapsMatchingSixBlueBeadsWinTheLevelAfterTheBonusTime) {
  ASSERT_TRUE(RunUntilCalm());
  ASSERT_EQ(BlueLeft(), 6);
  Swap({{2, 0}, {3, 0}});
  ASSERT_TRUE(RunUntilCalm());
  EXPECT_EQ(BlueLeft(), 3);
  EXPECT_EQ(scope.Session<LevelData>().RemainingMoves(), 2);
  const std::optional<Move> second = FindMove(true);
  ASSERT_TRUE(second) << "the other three blue beads still wait for their swap";
  scope.stateManager.onRequested = [&](GameState state) {
    if (state == GameState::Win)
      bonusTimeEndedAtWin = scope.Get<LevelEndingSystem>().CurrentState() == LevelEndingState::Idle;
  };
  Swap(*second);

  ASSERT_TRUE(harness.RunUntil([&] { return Ended(); }, 5000));
  EXPECT_EQ(BlueLeft(), 0);
  EXPECT_EQ(scope.stateManager.CurrentState(), GameState::Win);
  EXPECT_EQ(bonusTimeEndedAtWin, true) << "the move left over goes through the bonus time before the level is won";
  harness.RunFrames(200);
  EXPECT_EQ(Requests(GameState::Win), 1u);
  EXPECT_EQ(Requests(GameState::Lose), 0u);
}

TEST_F(WholeLevelTest, ThreeSwapsMatchingNoBlueLoseTheLevel) {
  for (int move = 1; move <= 3; ++move) {
    SCOPED_TRACE(move);
    ASSERT_TRUE(RunUntilCalm());
    ASSERT_FALSE(Ended());
    const std::optional<Move> other = FindMove(false);
    ASSERT_TRUE(other) << "the board offers a line of another colour";
    Swap(*other);
    ASSERT_TRUE(harness.RunUntil([&] { return !Settled() || Ended(); }, 100)) << "the swap starts";
  }
  ASSERT_TRUE(harness.RunUntil([&] { return Ended(); }, 5000));
  EXPECT_EQ(scope.stateManager.CurrentState(), GameState::Lose);
  EXPECT_EQ(BlueLeft(), 6);
  EXPECT_EQ(scope.Session<LevelData>().RemainingMoves(), 0);
  harness.RunFrames(200);
  EXPECT_EQ(Requests(GameState::Lose), 1u);
  EXPECT_EQ(Requests(GameState::Win), 0u);
}

}  // namespace
}  // namespace tilvane::board
