/*
 * Works out which outline pieces a cell needs, creates them and keeps the records that let them be
 * taken away again. BuildSlot folds the neighbours into a bit mask, LayOutBorderPieces turns the
 * mask into placements, and each placement becomes a record owned by _borders and listed in
 * _slotToBorders under its own cell and the neighbours it runs along. Removal follows those lists
 * to Destroy. Building never removes old pieces, and Visit lets a cell be built once per pass, so
 * a rebuild needs the old pieces gone and Clear called first.
 */
#include "board_view/BorderOutline.h"

#include <algorithm>

#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Slot.h"
#include "board_view/BorderController.h"

namespace tilvane::board_view {

using board::Side;

namespace {

constexpr Side EightSides[] = {Side::Right, Side::TopRight, Side::Top,    Side::TopLeft,
                               Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
constexpr Side StraightSides[] = {Side::Right, Side::Top, Side::Left, Side::Bottom};

bool Has(std::uint8_t neighbours, Side side) { return (neighbours >> static_cast<int>(side)) & 1u; }

void Add(BorderCellPieces& out, BorderType type, Side placement, float rotation, int x, int y, Side first = Side::Null,
         Side second = Side::Null) {
  BorderPiecePlacement& piece = out.Pieces[static_cast<std::size_t>(out.Count++)];
  // The count is the number of sides given, so a lone side must be passed as first: readers take
  // the leading RelatedCount entries.
  piece = {type, placement, rotation, x, y, {first, second}, (first != Side::Null) + (second != Side::Null)};
}

}  // namespace

// With only Right set, the two right quarters get a Straight and the two left ones an Edge; with
// all eight set there is no piece. Top and TopRight without Right also draw nothing in that
// quarter, because the cell above sees Bottom and Right without BottomRight and draws the Corner.
BorderCellPieces LayOutBorderPieces(std::uint8_t neighbours) {
  const bool t = Has(neighbours, Side::Top), r = Has(neighbours, Side::Right);
  const bool b = Has(neighbours, Side::Bottom), l = Has(neighbours, Side::Left);
  const bool tr = Has(neighbours, Side::TopRight), tl = Has(neighbours, Side::TopLeft);
  const bool br = Has(neighbours, Side::BottomRight), bl = Has(neighbours, Side::BottomLeft);
  BorderCellPieces out;
  // Top right.
  if (t && r && !tr) Add(out, BorderType::Corner, Side::Null, 270, 1, 1, Side::Top, Side::Right);
  else if (t && !r && !tr) Add(out, BorderType::Straight, Side::Top, 270, 1, 1, Side::Top);
  else if (!t && !r) Add(out, BorderType::Edge, Side::Null, 270, 1, 1);
  else if (!t && r && !tr) Add(out, BorderType::Straight, Side::Right, 0, 1, 1, Side::Right);
  // Top left.
  if (t && l && !tl) Add(out, BorderType::Corner, Side::Null, 0, -1, 1, Side::Top, Side::Left);
  else if (t && !l && !tl) Add(out, BorderType::Straight, Side::Top, 90, -1, 1, Side::Top);
  else if (!t && !l) Add(out, BorderType::Edge, Side::Null, 0, -1, 1);
  // Bottom right.
  if (b && r && !br) Add(out, BorderType::Corner, Side::Null, 180, 1, -1, Side::Bottom, Side::Right);
  else if (!b && !r) Add(out, BorderType::Edge, Side::Null, 180, 1, -1);
  else if (!b && r && !br) Add(out, BorderType::Straight, Side::Right, 180, 1, -1, Side::Right);
  // Bottom left.
  if (b && l && !bl) Add(out, BorderType::Corner, Side::Null, 90, -1, -1, Side::Bottom, Side::Left);
  else if (!b && !l) Add(out, BorderType::Edge, Side::Null, 90, -1, -1);
  return out;
}

BorderOutline::~BorderOutline() = default;

const std::vector<BorderOutline::BorderData*>* BorderOutline::BordersOf(const board::Slot& slot) const {
  auto found = _slotToBorders.find(&slot);
  return found == _slotToBorders.end() ? nullptr : &found->second;
}

void BorderOutline::UpdateSlotAndAdjacentSlotsBorder(board::Slot& slot, bool) {
  // The cell itself is laid out without asking HoldsKind; only its neighbours are asked.
  BuildSlot(slot);
  for (Side side : StraightSides) {
    board::Slot* neighbour = nullptr;
    if (slot.AdjacentSlots.TryGetValue(side, neighbour) && neighbour && HoldsKind(*neighbour)) BuildSlot(*neighbour);
  }
}

void BorderOutline::SetupAllBorders(const std::vector<board::Slot*>& slots) {
  // An outline that never registered a piece (a board without views) has nothing to take away.
  if (!_slotToBorders.empty())
    for (board::Slot* slot : slots)
      if (slot) RemoveBordersOf(*slot);
  // Building waits until every removal is done. A piece is also listed under neighbouring cells,
  // so removing a later cell's pieces would take away ones just built for an earlier cell.
  for (board::Slot* slot : slots)
    if (slot && HoldsAnyEntity(*slot)) BuildSlot(*slot);
}

void BorderOutline::RemoveBordersOf(board::Slot& slot) {
  if (_slotToBorders.empty()) return;
  auto found = _slotToBorders.find(&slot);
  if (found == _slotToBorders.end()) return;
  // Destroying a record edits this very list.
  const std::vector<BorderData*> registered = found->second;
  // This also takes pieces that neighbours built along this cell, not just the cell's own.
  for (BorderData* border : registered) Destroy(border);
}

inline bool BorderOutline::Visit(const board::Slot& slot) {
  const board::Int2 coord = slot.Coord;
  // One unsigned comparison per coordinate also refuses the negative ones.
  if (static_cast<std::uint32_t>(coord.x) >= VisitTableSide || static_cast<std::uint32_t>(coord.y) >= VisitTableSide)
    [[unlikely]]
    return _visitedElsewhere.insert(&slot).second;
  // Row by row: coordinates (3, 2) give 2 * 64 + 3 = 131, and the table grows to 132 marks if it
  // was shorter.
  const auto index = static_cast<std::size_t>(coord.y) * VisitTableSide + static_cast<std::size_t>(coord.x);
  if (index >= _visitMarks.size()) [[unlikely]] _visitMarks.resize(index + 1);
  VisitMark& mark = _visitMarks[index];
  // A stamp from an older pass counts as free, which is why Clear only has to raise _pass. Fresh
  // marks carry pass 0 and _pass starts at 1, so they are free too.
  if (mark.pass != _pass) {
    mark = {&slot, _pass};
    return true;
  }
  if (mark.slot == &slot) return false;
  return _visitedElsewhere.insert(&slot).second;
}

void BorderOutline::BuildSlot(board::Slot& slot) {
  // The mark is set before the view is looked up, so a cell without a view counts as built until
  // the next Clear.
  if (!Visit(slot)) return;
  // A cell without a view to hang pieces under (headless play) gets none: asked before its eight neighbours,
  // since a spreading carpet rebuilds every carpeted cell in each frame it grows.
  engine::Transform* parent = ParentView(slot);
  if (!parent) return;
  std::uint8_t neighbours = 0;
  for (Side side : EightSides) {
    board::Slot* neighbour = nullptr;
    if (slot.AdjacentSlots.TryGetValue(side, neighbour) && neighbour && HoldsKind(*neighbour))
      neighbours |= static_cast<std::uint8_t>(1u << static_cast<int>(side));
  }
  const BorderCellPieces pieces = LayOutBorderPieces(neighbours);
  if (pieces.Count == 0) return;
  // All pieces of the cell share this origin; X and Y tell the quarters apart.
  const engine::Vector3 origin{
      _layoutsConfig ? _layoutsConfig->SlotSize.x * slot.Coord.x + _layoutsConfig->SlotsBorderPadding : 0.0f,
      _layoutsConfig ? _layoutsConfig->SlotSize.y * slot.Coord.y + _layoutsConfig->SlotsBorderPadding : 0.0f, 0.0f};
  for (int i = 0; i < pieces.Count; ++i) {
    const BorderPiecePlacement& piece = pieces.Pieces[static_cast<std::size_t>(i)];
    BorderCreationData data;
    data.Type = piece.Type;
    data.PlacementSide = piece.PlacementSide;
    data.Parent = parent;
    data.ZRotation = piece.ZRotation;
    data.Position = origin;
    data.X = piece.X;
    data.Y = piece.Y;
    auto record = std::make_unique<BorderData>();
    // The record is kept even when no view is made, so the lists are the same with or without
    // views.
    record->Controller = MakeView(data);
    record->Position = origin;
    // Each related side was a set bit in the mask, so the piece borders that neighbour and must go
    // when either cell is cleared.
    for (int r = 0; r < piece.RelatedCount; ++r) {
      board::Slot* neighbour = nullptr;
      if (slot.AdjacentSlots.TryGetValue(piece.Related[static_cast<std::size_t>(r)], neighbour) && neighbour)
        record->RelatedSlots.push_back(neighbour);
    }
    record->RelatedSlots.push_back(&slot);
    // The lists hold the record's heap address, which stays the same when the unique_ptr moves
    // into _borders or that vector grows.
    for (board::Slot* related : record->RelatedSlots) _slotToBorders[related].push_back(record.get());
    _borders.push_back(std::move(record));
  }
}

// The record is freed last, since the steps before it read its slots and view; the pointer is dead
// on return.
void BorderOutline::Destroy(BorderData* border) {
  for (board::Slot* related : border->RelatedSlots) {
    auto found = _slotToBorders.find(related);
    if (found == _slotToBorders.end()) continue;
    std::erase(found->second, border);
    // Empty lists are dropped so that BordersOf gives null and the checks for an empty map hold.
    if (found->second.empty()) _slotToBorders.erase(found);
  }
  if (BorderController* view = border->Controller.Get()) view->Hide();
  border->Controller.Reset();
  std::erase_if(_borders, [border](const std::unique_ptr<BorderData>& owned) { return owned.get() == border; });
}

}  // namespace tilvane::board_view
