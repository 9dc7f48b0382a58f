/*
 * Renders a board as data for a script: a listing of the current region's cells, a rectangular
 * grid of top items, and a hash of the state. The three functions work independently and only read
 * the board. The listing walks the current region's slots, while the grid and the hash walk all
 * slots. Items and tiles without a model are left out of the listing and the hash, and such a top
 * item reads as empty in the grid.
 */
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
namespace {

// FNV-1a, 64 bits: stable across runs, builds and platforms, unlike std::hash.
class Fnv {
 public:
  // Takes the value apart by shifting, lowest byte first, so the byte order of the machine has no
  // effect. Eight bytes are always mixed in, whatever type the caller widened from: 1 goes in as
  // 01 and seven 00, -1 as eight ff.
  void Add(std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
      _hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xffu;
      _hash *= 0x100000001b3ull;
    }
  }
  std::string Hex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the right: the lowest four bits land in text[15]. High zero digits stay as the
    // '0' the text was filled with, so the length is always 16.
    for (int i = 0; i < 16; ++i) text[15 - i] = digits[(_hash >> (4 * i)) & 0xfu];
    return text;
  }

 private:
  // The standard FNV-1a starting value, paired with the prime in Add. Changing either one changes
  // every hash, including those a script has stored.
  std::uint64_t _hash = 0xcbf29ce484222325ull;
};

}  // namespace

nlohmann::json BoardGrid(const board::SlotContainer& slots, std::int32_t width, std::int32_t height) {
  using nlohmann::json;
  if (width <= 0 || height <= 0) return json::array();
  json grid = json::array();
  // The parentheses choose the count-and-value constructor: width 3 gives [null,null,null]. Braces
  // would build a two-element array of the width and null instead.
  for (std::int32_t y = 0; y < height; ++y) grid.push_back(json(static_cast<std::size_t>(width), nullptr));
  for (const board::Slot* slot : slots.GetAllSlots()) {
    // Without this check a coordinate past the edge would make the JSON array grow, and a negative
    // one would turn into a huge index.
    if (slot->Coord.x < 0 || slot->Coord.x >= width || slot->Coord.y < 0 || slot->Coord.y >= height) continue;
    // A stack emptied by a hit stays on its cell until the board clears it: the cell reads as empty.
    const auto& stack = slot->CurrentItemStack;
    const board::Item* top = stack && stack->HasAnyItem() ? stack->Top() : nullptr;
    // The row comes first: the cell at x = 2, y = 1 is grid[1][2].
    grid[static_cast<std::size_t>(slot->Coord.y)][static_cast<std::size_t>(slot->Coord.x)] =
        top && top->Model() ? board::EnumToString(top->Model()->itemType) : std::string();
  }
  return grid;
}

std::string BoardHash(const board::SlotContainer& slots, const std::vector<std::int32_t>& counts) {
  Fnv hash;
  for (const std::int32_t count : counts) hash.Add(count);
  // The mixing order is part of the result, so the hash also depends on the order in which the
  // container lists its slots.
  for (const board::Slot* slot : slots.GetAllSlots()) {
    hash.Add(slot->Coord.x);
    hash.Add(slot->Coord.y);
    hash.Add(static_cast<std::int64_t>(slot->LockState.GetKeyType()));
    if (const auto& stack = slot->CurrentItemStack) {
      hash.Add(static_cast<std::int64_t>(stack->LockState.GetKeyType()));
      for (const auto& item : stack->Items()) {
        if (!item || !item->Model()) continue;
        hash.Add(static_cast<std::int64_t>(item->Model()->itemType));
        hash.Add(static_cast<std::int64_t>(item->Model()->color));
        hash.Add(item->Layer());
      }
    } else {
      // Marks a slot without a stack, in the place where the stack's lock and items would go.
      hash.Add(-1);
    }
    for (const auto& tile : slot->Tiles())
      if (tile && tile->Model()) {
        hash.Add(static_cast<std::int64_t>(tile->Model()->tileType));
        hash.Add(tile->Layer());
      }
  }
  return hash.Hex();
}

nlohmann::json BoardCells(const board::SlotContainer& slots, const engine::Camera& camera) {
  using nlohmann::json;
  json cells = json::array();
  for (board::Slot* slot : slots.GetCurrentRegionSlots()) {
    // Where a script presses the cell: pixels from the top left, as the pointer command takes them.
    const engine::Vector3 screen = camera.WorldToScreenPoint({slot->Position.x, slot->Position.y, 0.0f});
    // The camera's y counts from the bottom, so it is subtracted from the screen height: on a
    // screen 1280 high, y = 1000 becomes 280.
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
