// In which phase of a level a board system runs.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class GameplaySystemTag : std::int32_t {
  // Activated once by Setup with the general systems; no system carries it.
  StartOnly = 0,
  // Normal play: activated by Setup and again by ContinueGame.
  General = 1,
  // Only while the level ends: activated explicitly.
  EndOnly = 2,
  // Owned and driven by another system; never registered with the scheduler.
  SubSystem = 3,
};

}  // namespace tilvane::board
