/*
 * Wall state is kept per cell as a set of closed sides, and a wall between two cells is written
 * into both sets, so a query needs only the cell at hand. Initialize must run after the cells and
 * their attachments exist and before any query, since it creates the entries the queries look up.
 * Afterwards the sets change only when UpdateWallBlockageFor clears a side.
 */
#include "board/model/core/BoardBlockageManager.h"

#include <stdexcept>
#include <string>

#include "board/model/core/SlotContainer.h"
#include "board/model/data/SideUtil.h"

namespace tilvane::board {

void BoardBlockageManager::Inject(di::Injector& in) { in(_slotContainer); }

void BoardBlockageManager::Initialize() {
  const std::vector<Slot*> cells = _slotContainer->GetEntities();
  const std::vector<Slot*>& boardCells = _slotContainer->GetAllSlots();
  // Room for every cell that can have an entry: the board's, and the registered ones walls border.
  _wallBlockages.Reset(cells.size() + boardCells.size());
  // Cells without walls get an empty set too, because IsBlocked and WalledSides throw for a cell
  // that has no entry.
  for (Slot* slot : boardCells) _wallBlockages[slot] = SideSet{};
  for (Slot* slot : cells) {
    // Links come first: RecordWalls finds the cell across a wall through the straight links just
    // made for this slot.
    LinkNeighbours(*slot);
    RecordWalls(*slot);
  }
}

void BoardBlockageManager::LinkNeighbours(Slot& slot) {
  slot.MarkChanged();
  slot.AdjacentSlots.Clear();
  // The Null entry is set before the map is copied, so all three maps hold it. Sides without a
  // cell are also stored, as null pointers, so a successful lookup can still yield no neighbour.
  slot.AdjacentSlots.Set(Side::Null, nullptr);
  slot.StraightAdjacentSlots = slot.AdjacentSlots;
  slot.SlantedAdjacentSlots = slot.AdjacentSlots;
  BorderInfo& borderInfo = _slotContainer->BoardersInfo[slot.Coord];
  for (Side side : SideUtil::StraightSides) {
    Slot* neighbour = (*_slotContainer)[slot.Coord + side];
    slot.StraightAdjacentSlots.Set(side, neighbour);
    slot.AdjacentSlots.Set(side, neighbour);
    if (neighbour) borderInfo.FillSide(side);
  }
  for (Side side : SideUtil::SlantedSides) {
    Slot* neighbour = (*_slotContainer)[slot.Coord + side];
    slot.SlantedAdjacentSlots.Set(side, neighbour);
    slot.AdjacentSlots.Set(side, neighbour);
    if (neighbour) borderInfo.FillSide(side);
  }
}

void BoardBlockageManager::RecordWalls(Slot& slot) {
  for (const SlotAttachmentModel* wall : slot.GetAttachmentModels(SlotAttachmentType::Wall)) {
    const Side side = wall->placementSide;
    if (!SideUtil::IsStraight(side)) {
      throw std::invalid_argument("The wall of cell " + slot.Coord.ToString() + " lies on " + EnumToString(side) +
                                  ", which is not a straight side");
    }
    // Recorded before the neighbour is looked up, so a wall on the board's outer edge still closes
    // its own cell.
    _wallBlockages[&slot].Add(side);
    Slot* neighbour = nullptr;
    if (slot.StraightAdjacentSlots.TryGetValue(side, neighbour) && neighbour)
      _wallBlockages[neighbour].Add(SideUtil::MirrorSide(side));
  }
}

void BoardBlockageManager::ThrowNotOnTheBoard(const Slot& slot) {
  throw std::out_of_range("Cell " + slot.Coord.ToString() + " was not on the board when its walls were read");
}

bool BoardBlockageManager::IsWalled(const Slot* slot, Side side) const {
  if (!slot) return false;
  const SideSet* walls = _wallBlockages.Find(slot);
  return walls && walls->Contains(side);
}

// Each path crosses two edges: through the vertical neighbour, or through the horizontal one. The
// second edge is tested from the corner cell as well, which still finds its wall when the cell
// between is missing. A wall on the slot's own vertical side closes only the first path, so the
// result is false; a further wall on its horizontal side closes the second and makes it true.
bool BoardBlockageManager::CanNotSideFallToSlanted(const Slot* slot, Side slantedSide) const {
  if (slantedSide == Side::Null || SideUtil::IsStraight(slantedSide) || !slot) return true;
  const Side a = SideUtil::Vertical(slantedSide);
  const Side b = SideUtil::Horizontal(slantedSide);
  Slot* na = nullptr;
  Slot* nb = nullptr;
  Slot* corner = nullptr;
  slot->AdjacentSlots.TryGetValue(a, na);
  slot->AdjacentSlots.TryGetValue(b, nb);
  slot->AdjacentSlots.TryGetValue(slantedSide, corner);
  const bool throughA = IsWalled(slot, a) || IsWalled(na, b) || IsWalled(corner, SideUtil::MirrorSide(b));
  const bool throughB = IsWalled(slot, b) || IsWalled(nb, a) || IsWalled(corner, SideUtil::MirrorSide(a));
  return throughA && throughB;
}

// Clears this slot's side only. The mirrored side in the neighbour's set is a separate entry and
// stays closed until it is cleared by its own call.
void BoardBlockageManager::UpdateWallBlockageFor(const Slot* slot, Side side) {
  if (!slot) return;
  SideSet* walls = _wallBlockages.Find(slot);
  if (!walls) ThrowNotOnTheBoard(*slot);
  walls->Remove(side);
}

}  // namespace tilvane::board
