// A level's result, written when the board finishes. The numbers are stored and must not change.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class LevelResult : std::int32_t {
  None = 0,
  Win = 1,
  Lose = 2,
};

}  // namespace tilvane::board
