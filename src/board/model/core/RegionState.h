// Where the region changer stands in the current region's life.
#pragma once
#include <cstdint>

namespace tilvane::board {

enum class RegionState : std::int32_t { Playing = 0, RemainedItemsHit = 1, Finished = 2, Changing = 3, Idle = 4 };

}  // namespace tilvane::board
