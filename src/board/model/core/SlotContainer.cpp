/*
 * Keeps the board's cells and the current region's cells as two ordered lists, and computes each
 * list's bounding box in the same pass that fills it. Both setters look cells up by coordinate
 * among the registered ones, so registration has to come first. Each setter also moves the shared
 * revision on, which tells its readers that the lists changed.
 */
#include "board/model/core/SlotContainer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "app/services/LogHelper.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"

namespace tilvane::board {

void SlotContainer::Inject(di::Injector& in) {
  BoardContainer<Slot>::Inject(in);
  in(_sessionDataContainer);
}

namespace {

// Starts inverted, with each minimum above its maximum, so the first Widen sets all four bounds.
struct Box {
  std::int32_t minX = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
  std::int32_t minY = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxY = std::numeric_limits<std::int32_t>::min();
  bool empty = true;

  void Widen(Int2 c) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
    empty = false;
  }
  // Without any cell the box stays reset (nothing lies in it) and its size is 0 rather than an overflow.
  void Write(std::int32_t& outMinX, std::int32_t& outMaxX, std::int32_t& outMinY, std::int32_t& outMaxY,
             std::int32_t& outWidth, std::int32_t& outHeight) const {
    outMinX = minX;
    outMaxX = maxX;
    outMinY = minY;
    outMaxY = maxY;
    // Both ends are inclusive: columns 2 to 5 give 5 - 2 + 1 = 4.
    outWidth = empty ? 0 : maxX - minX + 1;
    outHeight = empty ? 0 : maxY - minY + 1;
  }
};

}  // namespace

void SlotContainer::SetBoardSlots(const std::vector<Slot*>& slots) {
  _boardSlots.clear();
  for (Slot* registered : GetEntities()) registered->TrackRevision(&_revision);
  _revision.Bump();
  Box box;
  for (Slot* given : slots) {
    if (!given) continue;
    Slot& slot = Get(given->Coord);
    _boardSlots.push_back(&slot);
    box.Widen(slot.Coord);
  }
  box.Write(BoardMinWidth, BoardMaxWidth, BoardMinHeight, BoardMaxHeight, BoardWidth, BoardHeight);
}

void SlotContainer::UpdateRegionSlots() {
  const Region* region = _sessionDataContainer ? _sessionDataContainer->GetData<LevelData>().CurrentRegion : nullptr;
  // Without a region the list becomes empty and the box inverted, so IsInRegionRange then refuses
  // every coordinate.
  SetCurrentRegionSlots(region ? region->slotsCoord : std::vector<Int2>{});
}

void SlotContainer::SetCurrentRegionSlots(const std::vector<Int2>& coords) {
  _currentRegionSlots.clear();
  _revision.Bump();
  Box box;
  for (Int2 coord : coords) {
    Slot* slot = (*this)[coord];
    if (!slot) {
      app::LogHelper::WriteError("Coord: " + coord.ToString() + " has a null slot!");
      continue;
    }
    // Hooks the cell up even when SetBoardSlots has not run yet.
    slot->TrackRevision(&_revision);
    _currentRegionSlots.push_back(slot);
    box.Widen(coord);
  }
  box.Write(CurrentRegionMinWidth, CurrentRegionMaxWidth, CurrentRegionMinHeight, CurrentRegionMaxHeight,
            CurrentRegionWidth, CurrentRegionHeight);
}

bool SlotContainer::IsInRegionRange(std::int32_t x, std::int32_t y) const {
  // The box is tested first, so the grid is only asked about coordinates inside it.
  return x >= CurrentRegionMinWidth && x <= CurrentRegionMaxWidth && y >= CurrentRegionMinHeight &&
         y <= CurrentRegionMaxHeight && (*this)(x, y) != nullptr;
}

Int2 SlotContainer::LinearIndexToCoord(std::int32_t index) const {
  // Guards the division below; the width stays 0 until SetBoardSlots has found a cell.
  if (BoardWidth <= 0) throw std::logic_error("LinearIndexToCoord: the board has no cells");
  // With a width of 9, index 20 gives x = 2 and y = 2.
  return {index % BoardWidth, index / BoardWidth};
}

}  // namespace tilvane::board
