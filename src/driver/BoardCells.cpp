#include "driver/BoardCells.h"

#include <nlohmann/json.hpp>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/BeadColor.h"
#include "board/model/data/EnumTraits.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/ItemType.h"
#include "board/model/data/LockCause.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace tilvane::driver {

nlohmann::json BoardCells(const board::SlotContainer& slots, const engine::Camera& camera) {
  using nlohmann::json;
  json cells = json::array();
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) {
    // Where a script presses the cell: pixels from the top left, as the pointer command takes them.
    const engine::Vector3 screen = camera.WorldToScreenPoint({slot->Position.x, slot->Position.y, 0.0f});
    json cell{{"x", slot->Coord.x},
              {"y", slot->Coord.y},
              {"screenX", screen.x},
              {"screenY", float(engine::Screen::Height()) - screen.y},
              {"lock", board::EnumToString(slot->LockState.GetKeyType())}};
    if (const auto& stack = slot->CurrentItemStack) {
      json items = json::array();
      for (const auto& item : stack->Items()) {
        if (!item || !item->Model()) continue;
        items.push_back({{"type", board::EnumToString(item->Model()->itemType)},
                         {"color", board::EnumToString(item->Model()->color)},
                         {"layer", item->Layer()}});
      }
      cell["items"] = std::move(items);
      cell["gravity"] = board::EnumToString(stack->GravityData.GravityState());
      cell["itemLock"] = board::EnumToString(stack->LockState.GetKeyType());
    }
    json tiles = json::array();
    for (const auto& tile : slot->Tiles())
      if (tile && tile->Model())
        tiles.push_back({{"type", board::EnumToString(tile->Model()->tileType)}, {"layer", tile->Layer()}});
    cell["tiles"] = std::move(tiles);
    cells.push_back(std::move(cell));
  }
  return cells;
}

}  // namespace tilvane::driver
