// The board's cells, found by coordinate and by region. Besides the grid it keeps every board cell and the
// current region's cells with their bounding boxes, the border views, and one BorderInfo per cell.
#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "board/model/core/BoardContainer.h"
#include "board/model/data/BoardRevision.h"
#include "board/model/data/BorderInfo.h"
#include "board/model/entities/Slot.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::board {

class SessionDataContainer;

class SlotContainer final : public BoardContainer<Slot> {
 public:
  void Inject(di::Injector& in);

  // The current region's box; 0 until the first region is set.
  std::int32_t CurrentRegionMinWidth = 0;
  std::int32_t CurrentRegionMaxWidth = 0;
  std::int32_t CurrentRegionMinHeight = 0;
  std::int32_t CurrentRegionMaxHeight = 0;
  std::int32_t CurrentRegionWidth = 0;
  std::int32_t CurrentRegionHeight = 0;
  // The box of every board cell.
  std::int32_t BoardMinWidth = 0;
  std::int32_t BoardMaxWidth = 0;
  std::int32_t BoardMinHeight = 0;
  std::int32_t BoardMaxHeight = 0;
  std::int32_t BoardWidth = 0;
  std::int32_t BoardHeight = 0;
  // For each cell of the level, which neighbours are board cells.
  std::unordered_map<Int2, BorderInfo> BoardersInfo;

  // The registered cell at each given slot's coordinate becomes a board cell, in order.
  void SetBoardSlots(const std::vector<Slot*>& slots);
  // The current region recorded in the level data.
  void UpdateRegionSlots();
  // Coordinates without a cell are skipped with an error in the log.
  void SetCurrentRegionSlots(const std::vector<Int2>& coords);
  // The live lists; callers must not change them.
  const std::vector<Slot*>& GetCurrentRegionSlots() const { return _currentRegionSlots; }
  const std::vector<Slot*>& GetAllSlots() const { return _boardSlots; }
  // The area of the region's box, not the number of its cells.
  std::int32_t GetRegionSize() const { return CurrentRegionWidth * CurrentRegionHeight; }
  Int2 GetRegionCenter() const {
    return {(CurrentRegionMinWidth + CurrentRegionMaxWidth) / 2, (CurrentRegionMinHeight + CurrentRegionMaxHeight) / 2};
  }
  // Inside the region's box and a cell exists there; a cell of another region inside the box counts.
  bool IsInRegionRange(std::int32_t x, std::int32_t y) const;
  bool IsInRegionRange(Int2 coord) const { return IsInRegionRange(coord.x, coord.y); }
  bool IsInRegionRange(const Slot* slot) const { return slot && IsInRegionRange(slot->Coord); }
  // The coordinate must hold a cell.
  bool IsEmptySlot(Int2 coord) const { return Get(coord).IsEmpty(); }
  // A board index counted row by row.
  Int2 LinearIndexToCoord(std::int32_t index) const;
  // Moved on by every change of what the board's systems read from its cells (see BoardRevision); the
  // region's cells, the board's and every registered cell follow it once the board's cells are set.
  const BoardRevision& Revision() const { return _revision; }
  BoardRevision& Revision() { return _revision; }
  void AddBorder(engine::GameObject* borderView) { _borders.push_back(borderView); }
  const std::vector<engine::GameObject*>& GetAllBorders() const { return _borders; }

 private:
  SessionDataContainer* _sessionDataContainer = nullptr;
  std::vector<Slot*> _currentRegionSlots;
  std::vector<Slot*> _boardSlots;
  std::vector<engine::GameObject*> _borders;
  BoardRevision _revision;
};

}  // namespace tilvane::board
