// The encouragements shown after strong moves. The numbers are stored and must not change.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class EncourageType : std::int32_t {
  None = 0,
  Combination = 1,
  WellDone = 2,
};

}  // namespace tilvane::board
