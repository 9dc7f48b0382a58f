// The outline drawn around an area of cells of one kind (a tile kind, or a multi-cell item kind), shared by the tile
// and item border handlers.
//
// Each cell of the area picks, quarter by quarter, the piece its eight neighbours call for: outer corners (Edge)
// where neither straight neighbour is in the area, inner corners (Corner) where both are and the diagonal is not,
// and straight stretches. A straight stretch between two cells of the area is drawn once, by the lower or left cell,
// so straight pieces only ever point Top or Right. Every piece is registered under the cells whose rebuild must
// take it away: the neighbours it runs along, then its own cell.
#pragma once
#include <array>
#include <memory>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/Side.h"
#include "board_view/EffectData.h"
#include "platform/engine/Object.h"

namespace tilvane::board {
class Slot;
}  // namespace tilvane::board

namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class BorderController;

// One piece of a cell's outline as its quarter calls for it.
struct BorderPiecePlacement {
  BorderType Type = BorderType::None;
  board::Side PlacementSide = board::Side::Null;
  float ZRotation = 0.0f;
  std::int32_t X = 1;
  std::int32_t Y = 1;
  // Sides whose neighbours join the piece's related cells.
  std::array<board::Side, 2> Related{board::Side::Null, board::Side::Null};
  std::int32_t RelatedCount = 0;
};

// At most one piece per quarter, in the order top right, top left, bottom right, bottom left.
struct BorderCellPieces {
  std::array<BorderPiecePlacement, 4> Pieces{};
  std::int32_t Count = 0;
};

// The pieces of a cell whose neighbours in the area are the set bits of `neighbours`, bit i for Side value i.
BorderCellPieces LayOutBorderPieces(std::uint8_t neighbours);

class BorderOutline {
 public:
  struct BorderData {
    // None once destroyed, or when the board makes no views.
    engine::Ref<BorderController> Controller;
    engine::Vector3 Position;
    std::vector<board::Slot*> RelatedSlots;
  };

  virtual ~BorderOutline();

  // Forgets which cells were built, so that the next build reaches them again. Costs nothing per cell.
  void Clear() {
    ++_pass;
    if (!_visitedElsewhere.empty()) _visitedElsewhere.clear();
  }
  // Builds the cell, then those of its straight neighbours that hold the kind; isInitial changes nothing.
  void UpdateSlotAndAdjacentSlotsBorder(board::Slot& slot, bool isInitial);
  // Takes away every piece registered under the cells, then builds those holding any tile (item outline: any
  // piece).
  void SetupAllBorders(const std::vector<board::Slot*>& slots);

  const std::string& TemplateName() const { return _templateName; }
  // The pieces registered under the cell, for presenters and checks.
  const std::vector<BorderData*>* BordersOf(const board::Slot& slot) const;

 protected:
  void SetTemplate(std::string templateName) { _templateName = std::move(templateName); }
  void RemoveBordersOf(board::Slot& slot);

  virtual bool HoldsKind(const board::Slot& slot) const = 0;
  virtual bool HoldsAnyEntity(const board::Slot& slot) const = 0;
  // The view the slot's pieces hang under; none places nothing.
  virtual engine::Transform* ParentView(const board::Slot& slot) const = 0;
  // None when the board makes no views.
  virtual BorderController* MakeView(const BorderCreationData& data) = 0;

  board::LayoutsConfig* _layoutsConfig = nullptr;

 private:
  void BuildSlot(board::Slot& slot);
  // Marks the cell built in this pass; false when it already was.
  bool Visit(const board::Slot& slot);
  void Destroy(BorderData* border);

  // Cells built since the last Clear: a stamp of the pass per cell, found by the cell's coordinates, so that
  // neither marking nor forgetting allocates. A cell whose coordinates lie off the table, or that meets
  // another cell at the same coordinates in one pass, is kept in the set instead.
  struct VisitMark {
    const board::Slot* slot = nullptr;
    std::uint64_t pass = 0;
  };
  static constexpr std::uint32_t VisitTableSide = 64;

  std::string _templateName;
  std::vector<VisitMark> _visitMarks;
  std::uint64_t _pass = 1;
  std::unordered_set<const board::Slot*> _visitedElsewhere;
  std::unordered_map<const board::Slot*, std::vector<BorderData*>> _slotToBorders;
  // Owns every live record; the per-cell lists point into it.
  std::vector<std::unique_ptr<BorderData>> _borders;
};

}  // namespace tilvane::board_view
