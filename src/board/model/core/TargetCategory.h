// When a goal piece counts: when it is destroyed, or when it starts being hit.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class TargetCategory : std::int32_t {
  None = 0,
  DestructionBased = 1,
  HitBased = 2,
};

}  // namespace tilvane::board
