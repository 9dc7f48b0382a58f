// Links every board cell to its eight neighbours once the board exists, and records which straight edges
// are closed by walls. Swapping, hit spreading and gravity ask it about walled edges; the wall mechanic
// opens an edge again when its wall is destroyed.
#pragma once
#include <cstdint>

#include "board/model/core/AddressTable.h"
#include "board/model/data/Side.h"
#include "board/model/data/SideUtil.h"
#include "platform/di/Injector.h"

namespace tilvane::board {

class Slot;
class SlotContainer;

class BoardBlockageManager {
 public:
  void Inject(di::Injector& in);

  // Builds the neighbour maps and the wall blockages; called once by the slot factory after every cell
  // with its attachments exists.
  void Initialize();
  // Whether a wall closes the slot's edge on that straight side; false for no slot or any other side.
  // A slot that was not on the board when Initialize ran throws std::out_of_range.
  bool IsBlocked(const Slot* slot, Side side) const {
    if (!slot || !SideUtil::IsStraight(side)) return false;
    const SideSet* walls = _wallBlockages.Find(slot);
    if (!walls) ThrowNotOnTheBoard(*slot);
    return walls->Contains(side);
  }
  // The slot's walled straight sides at once, each side's bit SideBit(side); throws as IsBlocked does.
  std::uint16_t WalledSides(const Slot& slot) const {
    const SideSet* walls = _wallBlockages.Find(&slot);
    if (!walls) ThrowNotOnTheBoard(slot);
    return walls->Bits();
  }
  static std::uint16_t SideBit(Side side) { return SideSet::Bit(side); }
  // Whether both paths around the corner towards the slanted side are walled; true for Null (and for any
  // side that is not slanted).
  bool CanNotSideFallToSlanted(const Slot* slot, Side slantedSide) const;
  // Opens the slot's edge on that side (the wall there was destroyed).
  void UpdateWallBlockageFor(const Slot* slot, Side side);

 private:
  // The straight sides of one cell closed by walls.
  class SideSet {
   public:
    void Add(Side side) { _bits = static_cast<std::uint16_t>(_bits | Bit(side)); }
    void Remove(Side side) { _bits = static_cast<std::uint16_t>(_bits & ~Bit(side)); }
    bool Contains(Side side) const { return (_bits & Bit(side)) != 0; }
    std::uint16_t Bits() const { return _bits; }
    static std::uint16_t Bit(Side side) {
      return static_cast<std::uint16_t>(1u << static_cast<unsigned>(static_cast<std::int32_t>(side) + 1));
    }

   private:
    std::uint16_t _bits = 0;
  };

  [[noreturn]] static void ThrowNotOnTheBoard(const Slot& slot);
  void LinkNeighbours(Slot& slot);
  void RecordWalls(Slot& slot);
  // A missing slot, or one without a blockage entry, contributes no wall.
  bool IsWalled(const Slot* slot, Side side) const;

  SlotContainer* _slotContainer = nullptr;
  AddressTable<SideSet> _wallBlockages;
};

}  // namespace tilvane::board
