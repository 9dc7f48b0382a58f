// The states of a level's own state machine. The numbers are stored and must not change.
#pragma once
#include <cstdint>

namespace tilvane::level {

enum class GameState : std::int32_t {
  None = 0,
  Creation = 1,
  ShowRegions = 2,
  WaitForStart = 3,
  Gameplay = 4,
  Win = 5,
  Lose = 6,
};

}  // namespace tilvane::level
