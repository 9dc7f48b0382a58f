// One cell of the board: its tiles (bottom first, the last one on top), at most one item stack, its
// attachments, two locks, its gravity directions and links to its neighbours.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "board/model/data/BeadColor.h"
#include "board/model/data/Int2.h"
#include "board/model/data/LockState.h"
#include "board/model/data/SideMap.h"
#include "board/model/data/SlotEnums.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/SlotAttachment.h"
#include "board/model/entities/Tile.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Component;
}

namespace tilvane::board {

class Slot {
 public:
  using TileList = std::vector<std::shared_ptr<Tile>>;

  explicit Slot(Int2 coord) : Coord(coord) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;
  ~Slot();

  Int2 Coord;
  engine::Vector2 Position;
  // The cell's view object, made by the board's views; none on a board without views.
  engine::Component* Facade = nullptr;
  std::vector<std::shared_ptr<SlotAttachment>> Attachments;
  std::shared_ptr<ItemStack> CurrentItemStack;
  Side IncomingGravityDirection = Side::Top;
  Side OutgoingGravityDirection = Side::Bottom;
  board::LandingType LandingType = board::LandingType::None;
  Slot* StraightOutgoingSlot = nullptr;
  Slot* PrimarySlantedOutgoingSlot = nullptr;
  Slot* SecondarySlantedOutgoingSlot = nullptr;
  Slot* StraightIncomingSlot = nullptr;
  board::FlowStatus FlowStatus = board::FlowStatus::Undetermined;
  board::LockState LockState;
  // Gates only the player's input on this cell.
  board::LockState InputLockState;
  SideMap<Slot*> AdjacentSlots;
  SideMap<Slot*> StraightAdjacentSlots;
  SideMap<Slot*> SlantedAdjacentSlots;
  std::int32_t PaperPlanePoint = 0;
  std::int32_t PaperPlaneCarpetPoint = 0;
  std::int32_t CustomPaperPlanePoint = 0;

  // Tiles.
  const TileList& Tiles() const { return _tiles; }
  void AddTile(std::shared_ptr<Tile> tile);
  std::shared_ptr<Tile> AddTile(const TileModel& tileModel);
  void RemoveTile(const Tile* tile);
  void SortTiles();
  bool HasAnyTile() const { return !_tiles.empty(); }
  // Throws std::logic_error on a slot without tiles.
  Tile* TopTile() const;
  bool HasTileOnTop(TileType tileType) const;
  bool HasTile(TileType tileType) const { return GetTile(tileType) != nullptr; }
  Tile* FindTile(TileType tileType) const { return GetTile(tileType); }
  Tile* GetTile(TileType tileType) const;
  bool TryGetTile(TileType tileType, Tile*& tile) const;

  // Item stack.
  bool HasItemStack() const { return CurrentItemStack != nullptr; }
  bool HasAnyItem() const { return CurrentItemStack && !CurrentItemStack->IsDepleted(); }
  bool IsEmpty() const { return !CurrentItemStack || CurrentItemStack->IsDepleted(); }
  // The stack becomes current and this slot its parent (a previous stack is not touched); none detaches.
  void SetCurrentItemStack(std::shared_ptr<ItemStack> stack);
  void DetachItemStack();
  // Detaches the stack as DetachItemStack does and hands over the slot's hold of it (none without a stack).
  std::shared_ptr<ItemStack> TakeItemStack();
  // destination.SetCurrentItemStack(TakeItemStack()) with the hold passed straight on (no stack here: the
  // destination lets go of its own). Every cell and stack changes as there, in the same order, but a stack this
  // slot was the parent of raises OnParentChanged only once the destination holds it, not on its way between.
  void HandItemStackTo(Slot& destination);
  bool HasItem(ItemType itemType) const;
  bool HasItemParentTypeOf(ItemType itemType) const;
  // Throws std::logic_error on a slot without stack.
  Item* FindItem(ItemType itemType) const;
  bool HasExplosive() const;
  BeadColor GetMatchableItemColor() const;

  // Attachments.
  void Attach(std::shared_ptr<SlotAttachment> attachment);
  bool HasAttachment(SlotAttachmentType type) const { return GetAttachment(type) != nullptr; }
  bool HasAttachment(SlotAttachmentType type, Side placementSide) const {
    return GetAttachment(type, placementSide) != nullptr;
  }
  SlotAttachment* GetAttachment(SlotAttachmentType type) const;
  SlotAttachment* GetAttachment(SlotAttachmentType type, Side placementSide) const;
  const SlotAttachmentModel* GetAttachmentModel(SlotAttachmentType type) const;
  // As T; none when absent; std::bad_cast when the model is of another class.
  template <class T>
  const T* GetAttachmentModel(SlotAttachmentType type) const {
    SlotAttachment* attachment = GetAttachment(type);
    return attachment ? attachment->GetEntityModel<T>() : nullptr;
  }
  std::vector<SlotAttachment*> GetAttachments(SlotAttachmentType type) const;
  std::vector<const SlotAttachmentModel*> GetAttachmentModels(SlotAttachmentType type) const;
  template <class T>
  std::vector<const T*> GetAttachmentModels(SlotAttachmentType type) const {
    std::vector<const T*> models;
    for (SlotAttachment* a : GetAttachments(type)) models.push_back(a->GetEntityModel<T>());
    return models;
  }
  void RemoveAttachment(SlotAttachmentType type);
  void RemoveAttachment(const SlotAttachment* attachment);

  // Locks; a lock holds one cause, locking again replaces it.
  bool IsFree() const { return LockState.IsFree(); }
  bool IsLockedBy(LockCause cause) const { return LockState.IsLockedBy(cause); }
  bool IsItemStackFree() const { return !CurrentItemStack || CurrentItemStack->IsFree(); }
  bool IsFullyFree() const;
  // Callers pass exactly one cause; an empty list gives false.
  bool IsFullyFreeOrLockedBy(std::span<const LockCause> causes) const;
  bool IsFullyFreeOrLockedBy(std::initializer_list<LockCause> causes) const {
    return IsFullyFreeOrLockedBy(std::span<const LockCause>(causes.begin(), causes.size()));
  }
  void Lock(LockCause cause) { LockState.LockBy(cause); }
  void Unlock() { LockState.Release(); }
  void FullyLock(LockCause cause);
  void FullyUnlock();
  static void LockItemStacks(std::span<Slot* const> slots, LockCause cause);
  static void UnlockItemStacks(std::span<Slot* const> slots, LockCause cause);
  static void ReleaseTileStacks(std::span<Slot* const> slots);

  // Rules read from the tiles.
  bool IsMatchingBlocked() const;
  bool IsSwappingBlockedByTiles() const;
  bool CanReplaceAnyItem() const;
  bool AllowMandatoryItemReplacingForRainbow() const;
  bool CanAddCarpet() const;
  bool BlocksNonMatchHitOnItemStack(HitCause hitCause, HitType hitType) const;

  // Other.
  std::int32_t GetTotalPoint() const { return PaperPlanePoint + CustomPaperPlanePoint; }
  // Where newly generated stacks leave from: the outgoing side, else the mirror of the incoming one,
  // else Bottom.
  Side GetOutgoingSide() const;
  Side GetIncomingGravityDirectionWithOutgoingMirrorFallback() const;
  static std::int32_t DistanceOf(Int2 origin, Int2 destination) { return Int2::DistanceOf(origin, destination); }
  static std::vector<Tile*> ExtractTilesOnTop(TileType tileType, std::span<Slot* const> slots,
                                              const std::function<bool(const Tile&)>& predicate);

  // The board's revision, which this cell's changes (its stack, tiles, attachments and locks) move on; the
  // board's cell container gives it. The cell's own revision follows it and is what the cell hands on to
  // its locks, stack and tiles, so that every such change also stamps this cell (see BoardRevision).
  // Attachments and neighbours changed through the fields themselves must call MarkChanged.
  void TrackRevision(BoardRevision* revision);
  BoardRevision* Revision() const { return _revision; }
  // Stamped with the board's count at this cell's last change, once the cell tracks a board.
  const BoardRevision& CellRevision() const { return _cellRevision; }
  // What the cell hands on to what it holds: its own revision once it tracks a board, else none.
  BoardRevision* CellRevisionToTrack() { return _revision ? &_cellRevision : nullptr; }
  void MarkChanged() const {
    if (_revision) _cellRevision.Bump();
  }
  // How a cell at the coordinate is listed among the board's changed cells, and back.
  static std::uint32_t ChangeListTag(Int2 coord) {
    return (static_cast<std::uint32_t>(coord.y) << 16) | (static_cast<std::uint32_t>(coord.x) & 0xffffu);
  }
  static Int2 CoordOfChangeListTag(std::uint32_t tag) {
    return Int2(static_cast<std::int16_t>(tag & 0xffffu), static_cast<std::int16_t>(tag >> 16));
  }

 private:
  TileList _tiles;
  BoardRevision* _revision = nullptr;
  mutable BoardRevision _cellRevision;
};

}  // namespace tilvane::board
