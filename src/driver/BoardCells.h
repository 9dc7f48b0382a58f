// The cells of a board's current region as a script reads them: each cell's coordinates, where the pointer
// presses it on screen, its locks, its stack of items and its tiles. Shared by the board-only scene and the
// level scene, so one script can play either.
//
//   [{"x", "y", "screenX", "screenY" (pointer pixels from the top left), "lock", "items": [{"type", "color",
//     "layer"}], "gravity", "itemLock", "tiles": [{"type", "layer"}]}]
//
// A cell without a stack has no "items", "gravity" or "itemLock". Cells come in the region's order.
//
// BoardGrid: the kind of each cell's top item, rows from y = 0 up, "" for a cell without an item and null
// where the board has no cell. BoardHash: 16 hex digits over every cell of the board (all regions, their
// locks, item stacks and tiles) and the counts given, the same for the same simulation state on any run.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tilvane::board {
class SlotContainer;
}
namespace tilvane::engine {
class Camera;
}

namespace tilvane::driver {

nlohmann::json BoardCells(const board::SlotContainer& slots, const engine::Camera& camera);
nlohmann::json BoardGrid(const board::SlotContainer& slots, std::int32_t width, std::int32_t height);
std::string BoardHash(const board::SlotContainer& slots, const std::vector<std::int32_t>& counts);

}  // namespace tilvane::driver
