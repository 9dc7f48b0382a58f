// The boosters the player can pick during a level. The numbers are stored and must not change.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class Booster : std::int32_t {
  Glove = 0,
  Sledgehammer = 1,
  Hammer = 2,
  None = 3,
};

}  // namespace tilvane::board
