/*
 * Copies the state of board cells into descriptions and links these to one another. `Describe`
 * makes two passes, because a link can only be resolved once the neighbour's description exists.
 * The links are plain pointers into objects the set owns, so they are valid only as long as the
 * set lives. Each lookup scans the whole set, so the cost of linking grows with the square of the
 * number of cells.
 */
#include "board_view/SlotData.h"

#include "board/model/data/LockCause.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileType.h"
#include "board/model/entities/Slot.h"
#include "board_view/SlotFacade.h"

namespace tilvane::board_view {

namespace {

SlotData DescribeOne(const board::Slot& slot) {
  using board::SlotAttachmentType;
  SlotData data;
  data.Coord = slot.Coord;
  data.Position = {slot.Position.x, slot.Position.y, 0.0f};
  // Null when the cell has no facade or one of another type.
  data.Facade = dynamic_cast<SlotFacade*>(slot.Facade);
  data.IncomingGravityDirection = slot.IncomingGravityDirection;
  data.OutgoingGravityDirection = slot.OutgoingGravityDirection;
  data.BeadColor = slot.HasAnyItem() ? slot.GetMatchableItemColor() : board::BeadColor::None;
  data.IsInteractableInTutorial = !slot.InputLockState.IsLockedBy(board::LockCause::Tutorial);
  data.IsLocked = !slot.IsFree();
  data.IsLandingSlot = slot.LandingType != board::LandingType::None;
  data.HasCarpet = slot.HasTile(board::TileType::Carpet);
  data.HasOil = slot.HasTile(board::TileType::Oil);
  data.isBlockedInGravity = slot.FlowStatus == board::FlowStatus::Blocked;
  // The entrance is tested first, so a cell with both portal kinds is described as an entrance.
  // Without a straight outgoing slot the related coordinate keeps its default.
  if (slot.HasAttachment(SlotAttachmentType::EntrancePortal)) {
    data.HasPortal = true;
    data.PortalData.IsInPortal = true;
    if (slot.StraightOutgoingSlot) data.PortalData.RelatedSlotCoord = slot.StraightOutgoingSlot->Coord;
  } else if (const board::SlotAttachment* exit = slot.GetAttachment(SlotAttachmentType::ExitPortal)) {
    data.HasPortal = true;
    data.PortalData.RelatedSlotCoord = exit->Model ? exit->Model->coord : board::Int2{};
  }
  for (const board::SlotAttachment* wall : slot.GetAttachments(SlotAttachmentType::Wall)) {
    if (!wall->Model) continue;
    data.HasWall = true;
    // Keyed by side, so a later wall on the same side replaces the earlier one: ids 4 then 7 on
    // Left leave 7.
    data.SideToWallID[wall->Model->placementSide] = wall->Model->id;
  }
  return data;
}

// The same neighbours, as descriptions of this set; neighbours outside it are left out.
template <class TFind>
void Link(const board::SideMap<board::Slot*>& from, board::SideMap<SlotData*>& to, TFind find) {
  // A side whose neighbour is null or not in the set gets no entry at all, not a null one.
  for (const auto& [side, neighbour] : from)
    if (SlotData* described = neighbour ? find(neighbour->Coord) : nullptr) to.Set(side, described);
}

}  // namespace

SlotDataSet SlotDataSet::Describe(std::span<board::Slot* const> slots) {
  SlotDataSet set;
  set._slots.reserve(slots.size());
  for (const board::Slot* slot : slots)
    if (slot) set._slots.push_back(std::make_unique<SlotData>(DescribeOne(*slot)));
  auto find = [&set](board::Int2 coord) { return set.FindMutable(coord); };
  // Counts only non-null cells, to stay in step with the first pass: for A, null, B the index is 0
  // at A and 1 at B. Both passes must skip the same cells.
  std::size_t i = 0;
  for (const board::Slot* slot : slots) {
    if (!slot) continue;
    SlotData& data = *set._slots[i++];
    Link(slot->AdjacentSlots, data.AdjacentSlots, find);
    Link(slot->StraightAdjacentSlots, data.StraightAdjacentSlots, find);
    Link(slot->SlantedAdjacentSlots, data.SlantedAdjacentSlots, find);
  }
  return set;
}

const SlotData* SlotDataSet::Find(board::Int2 coord) const { return FindMutable(coord); }

// If two descriptions share a coordinate, the first one is returned.
SlotData* SlotDataSet::FindMutable(board::Int2 coord) const {
  for (const auto& slot : _slots)
    if (slot->Coord == coord) return slot.get();
  return nullptr;
}

}  // namespace tilvane::board_view
