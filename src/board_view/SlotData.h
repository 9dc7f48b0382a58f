// A plain description of board cells for views: where each cell is, its view, its neighbours (as descriptions
// of the same set), its gravity, what lies on it (the colour of its piece, carpet, oil, a portal, walls) and
// whether it is locked or closed to the player's touch. A description is a snapshot: it does not follow the
// board; describe the cells again after they change.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board/model/data/SideMap.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class SlotFacade;

struct PortalData {
  // An entrance (items fall in here); false for an exit.
  bool IsInPortal = false;
  // The other end: the exit an entrance leads to, the cell whose items come out of an exit.
  board::Int2 RelatedSlotCoord;
};

struct SlotData {
  board::Int2 Coord;
  engine::Vector3 Position;
  SlotFacade* Facade = nullptr;
  // Neighbours among the described cells only.
  board::SideMap<SlotData*> AdjacentSlots;
  board::SideMap<SlotData*> StraightAdjacentSlots;
  board::SideMap<SlotData*> SlantedAdjacentSlots;
  board::Side IncomingGravityDirection = board::Side::Top;
  board::Side OutgoingGravityDirection = board::Side::Bottom;
  // The colour of the cell's matchable piece; None without one.
  board::BeadColor BeadColor = board::BeadColor::None;
  // Not closed to touch by a tutorial step.
  bool IsInteractableInTutorial = true;
  bool IsLocked = false;
  bool IsLandingSlot = false;
  bool HasCarpet = false;
  bool HasOil = false;
  // Nothing can fall through the cell.
  bool isBlockedInGravity = false;
  bool HasPortal = false;
  board_view::PortalData PortalData;
  bool HasWall = false;
  // The id of the wall on each walled side.
  std::map<board::Side, std::int32_t> SideToWallID;
};

// The descriptions of a set of cells, linked to one another as the cells are; it owns them, and their
// addresses stay put.
class SlotDataSet {
 public:
  static SlotDataSet Describe(std::span<board::Slot* const> slots);
  // None for a cell outside the set.
  const SlotData* Find(board::Int2 coord) const;
  std::size_t Size() const { return _slots.size(); }

 private:
  SlotData* FindMutable(board::Int2 coord) const;

  std::vector<std::unique_ptr<SlotData>> _slots;
};

}  // namespace tilvane::board_view
