// The phases of a level, as the level's own state machine (the level scene's CoreGameStateManager) runs them
// and the board's systems move them on. The numbers are stored and must not change.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class GameState : std::int32_t {
  None = 0,
  Creation = 1,
  ShowRegions = 2,
  WaitForStart = 3,
  Gameplay = 4,
  Win = 5,
  Lose = 6,
};

}  // namespace tilvane::board
