// The cells of a board's current region as a script reads them: each cell's coordinates, where the pointer
// presses it on screen, its locks, its stack of items and its tiles. Shared by the board-only scene and the
// level scene, so one script can play either.
//
//   [{"x", "y", "screenX", "screenY" (pointer pixels from the top left), "lock", "items": [{"type", "color",
//     "layer"}], "gravity", "itemLock", "tiles": [{"type", "layer"}]}]
//
// A cell without a stack has no "items", "gravity" or "itemLock". Cells come in the region's order.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace tilvane::board {
class SlotContainer;
}
namespace tilvane::engine {
class Camera;
}

namespace tilvane::driver {

nlohmann::json BoardCells(const board::SlotContainer& slots, const engine::Camera& camera);

}  // namespace tilvane::driver
