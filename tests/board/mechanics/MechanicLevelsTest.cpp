// The shipped levels built around one mechanic, each played headless from its asset: the authored opening moves,
// then the first line-making swap the board offers, until the level ends. Each must be won within its moves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/composition/BoardMoves.h"
#include "board/composition/LevelScope.h"
#include "board/model/core/Command.h"
#include "board/model/core/CommandFactory.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/systems/InputSystem.h"
#include "support/HarnessTest.h"

namespace tilvane::board {
namespace {

using level::GameState;
using testing::BoardMoves;
using testing::Move;

struct MechanicLevel {
  const char* path;
  std::vector<Move> opening;
};

class MechanicLevelsTest : public tilvane::testing::HarnessTest {
 protected:
  static bool Settled(const SlotContainer& slots) {
    for (Slot* slot : slots.GetCurrentRegionSlots()) {
      const auto& stack = slot->CurrentItemStack;
      if (!stack || !stack->IsFullyFree() || stack->GravityData.GravityState() != GravityState::Resting) return false;
    }
    return true;
  }
  static bool Ended(const LevelScope& scope) {
    const GameState state = scope.stateManager.CurrentState();
    return state == GameState::Win || state == GameState::Lose;
  }
  bool RunUntilCalm(LevelScope& scope, const SlotContainer& slots) {
    for (int calm = 0, frames = 0; frames < 3000; ++frames) {
      if (Ended(scope)) return true;
      calm = Settled(slots) ? calm + 1 : 0;
      if (calm == 40) return true;
      harness.Frame();
    }
    return false;
  }
  static void Swap(LevelScope& scope, const SlotContainer& slots, const Move& move) {
    const Side direction = move.to.x > move.from.x ? Side::Right : Side::Top;
    scope.Get<InputSystem>().Apply(scope.Get<CommandFactory>().CreateCommand(
        InputCommandType::Swap, {{Keys::ItemStack, slots[move.from]->CurrentItemStack}, {Keys::Direction, direction}}));
  }
};

TEST_F(MechanicLevelsTest, EachMechanicsLevelIsWonWithinItsMoves) {
  const MechanicLevel levels[] = {
      // Two one-layer compasses, facing the line the first swap makes between them.
      {"CoreGame\\Levels\\Default\\Level5", {{{3, 2}, {4, 2}}}},
  };
  for (const MechanicLevel& level : levels) {
    SCOPED_TRACE(level.path);
    LevelScope scope(level.path);
    scope.Play();
    const SlotContainer& slots = scope.Get<SlotContainer>();
    std::size_t next = 0;
    for (int move = 0; move < 60 && !Ended(scope); ++move) {
      ASSERT_TRUE(RunUntilCalm(scope, slots));
      if (Ended(scope)) break;
      std::optional<Move> chosen;
      if (next < level.opening.size())
        chosen = level.opening[next++];
      else
        chosen = BoardMoves(slots).Find(true);
      ASSERT_TRUE(chosen) << "the board offers a line";
      Swap(scope, slots, *chosen);
      harness.RunUntil([&] { return !Settled(slots) || Ended(scope); }, 100);
    }
    ASSERT_TRUE(harness.RunUntil([&] { return Ended(scope); }, 8000));
    EXPECT_EQ(scope.stateManager.CurrentState(), GameState::Win);
  }
}

}  // namespace
}  // namespace tilvane::board
