/*
 * Keeps one cell and the things it holds in step while tiles, the item stack and attachments come
 * and go. The methods that change them stamp the cell through MarkChanged, and the cell's revision
 * follows the board's. Contents are given the cell's revision rather than the board's, so a change
 * inside a stack or tile also counts as a change of this cell. A stack's parent link is set after
 * the slot holds it and cut after the slot has let go. The remaining methods answer questions by
 * scanning the tiles, the stack or the attachments, and they skip null entries.
 */
#include "board/model/entities/Slot.h"

#include <algorithm>
#include <stdexcept>

#include "board/model/data/SideUtil.h"

namespace tilvane::board {

Slot::~Slot() {
  // Stacks and attachments may outlive the board in the frame's records: they must not point back here.
  // Nor at this cell's revision: what it holds goes on marking the board's.
  if (CurrentItemStack) CurrentItemStack->TrackRevision(_revision);
  for (const auto& tile : _tiles)
    if (tile) tile->TrackRevision(_revision);
  // Only links to this cell are cut; a stack or attachment that already names another slot as its
  // parent keeps it.
  if (CurrentItemStack && CurrentItemStack->ParentSlot() == this) CurrentItemStack->SetParentSlot(nullptr);
  for (auto& attachment : Attachments)
    if (attachment && attachment->Parent == this) attachment->Parent = nullptr;
}

void Slot::TrackRevision(BoardRevision* revision) {
  if (revision == _revision) return;
  _revision = revision;
  // The tag packs the coordinate, y in the high 16 bits and x in the low ones: (3, 2) gives 2 *
  // 65536 + 3 = 131075. It is computed here, so Coord must be final before the cell starts
  // tracking a board.
  _cellRevision.Follow(revision, ChangeListTag(Coord));
  // Needs _revision set above: with a board this is the cell's own revision, without one it is
  // null, and the contents then stop tracking too.
  BoardRevision* cell = CellRevisionToTrack();
  LockState.TrackRevision(cell);
  InputLockState.TrackRevision(cell);
  if (CurrentItemStack) CurrentItemStack->TrackRevision(cell);
  for (const auto& tile : _tiles)
    if (tile) tile->TrackRevision(cell);
  MarkChanged();
}

void Slot::AddTile(std::shared_ptr<Tile> tile) {
  if (tile) tile->TrackRevision(CellRevisionToTrack());
  _tiles.push_back(std::move(tile));
  SortTiles();
}

std::shared_ptr<Tile> Slot::AddTile(const TileModel& tileModel) {
  auto tile = std::make_shared<Tile>(this, tileModel);
  AddTile(tile);
  return tile;
}

// Dropping the slot's hold may destroy the tile, so the caller's pointer must not be used
// afterwards unless someone else owns it. An unknown tile removes nothing, yet the cell is still
// marked as changed by SortTiles.
void Slot::RemoveTile(const Tile* tile) {
  auto it = std::find_if(_tiles.begin(), _tiles.end(), [&](const auto& t) { return t.get() == tile; });
  if (it != _tiles.end()) _tiles.erase(it);
  SortTiles();
}

void Slot::SortTiles() {
  // Every change of the tile list ends here.
  MarkChanged();
  // Insertion sort by drawing order: a slot holds a few tiles and this needs no buffer.
  auto below = [](const std::shared_ptr<Tile>& a, const std::shared_ptr<Tile>& b) {
    return a && b && a->Model()->visualSortingOrder < b->Model()->visualSortingOrder;
  };
  // Orders 10, 30 and a new 20 take one swap to become 10, 20, 30. The comparison is strict, so
  // tiles of equal order stay as they were added and the later one ends on top.
  for (std::size_t i = 1; i < _tiles.size(); ++i)
    for (std::size_t j = i; j > 0 && below(_tiles[j], _tiles[j - 1]); --j) std::swap(_tiles[j], _tiles[j - 1]);
}

Tile* Slot::TopTile() const {
  if (_tiles.empty()) throw std::logic_error("Slot::TopTile: the slot " + Coord.ToString() + " has no tile");
  return _tiles.back().get();
}

bool Slot::HasTileOnTop(TileType tileType) const {
  return !_tiles.empty() && _tiles.back() && _tiles.back()->Model()->tileType == tileType;
}

// Searches from the bottom up, so of two tiles of one type the lower is returned; use HasTileOnTop
// to ask about the top one.
Tile* Slot::GetTile(TileType tileType) const {
  for (const auto& t : _tiles)
    if (t && t->Model()->tileType == tileType) return t.get();
  return nullptr;
}

// On failure the caller's pointer is overwritten with null, not left as it was.
bool Slot::TryGetTile(TileType tileType, Tile*& tile) const {
  tile = GetTile(tileType);
  return tile != nullptr;
}

void Slot::SetCurrentItemStack(std::shared_ptr<ItemStack> stack) {
  if (!stack) {
    DetachItemStack();
    return;
  }
  CurrentItemStack = std::move(stack);
  CurrentItemStack->TrackRevision(CellRevisionToTrack());
  MarkChanged();
  // Comes last because a parent change raises OnParentChanged, and whoever listens must find the
  // stack already in the slot and the cell marked.
  CurrentItemStack->SetParentSlot(this);
}

std::shared_ptr<ItemStack> Slot::TakeItemStack() {
  std::shared_ptr<ItemStack> stack = std::move(CurrentItemStack);
  CurrentItemStack.reset();
  if (stack) MarkChanged();
  // The stack may have been put into another slot before being taken from this one; its new parent
  // link must then survive. The field is already empty here, so listeners see a cell without a
  // stack.
  if (stack && stack->ParentSlot() == this) stack->SetParentSlot(nullptr);
  return stack;
}

// The returned hold is dropped at once, so a stack with no other owner is destroyed here.
void Slot::DetachItemStack() { TakeItemStack(); }

void Slot::HandItemStackTo(Slot& destination) {
  if (!CurrentItemStack) {
    destination.DetachItemStack();
    return;
  }
  // Taken before the move below empties CurrentItemStack; the destination's hold then keeps the
  // stack alive.
  ItemStack& stack = *CurrentItemStack;
  MarkChanged();
  // Drops the link without raising the event, which SetParentSlot raises at the end, once the
  // destination holds the stack.
  if (stack.ParentSlot() == this) stack.LeaveParentSlot();
  destination.CurrentItemStack = std::move(CurrentItemStack);
  stack.TrackRevision(destination.CellRevisionToTrack());
  destination.MarkChanged();
  stack.SetParentSlot(&destination);
}

bool Slot::HasItem(ItemType itemType) const { return HasAnyItem() && CurrentItemStack->HasItemOfType(itemType); }

bool Slot::HasItemParentTypeOf(ItemType itemType) const {
  return HasAnyItem() && CurrentItemStack->GetItemOfParentType(itemType) != nullptr;
}

// Unlike HasItem, this does not treat a depleted stack as empty; it asks any stack that is
// present.
Item* Slot::FindItem(ItemType itemType) const {
  if (!CurrentItemStack) throw std::logic_error("Slot::FindItem: the slot " + Coord.ToString() + " has no item stack");
  return CurrentItemStack->FindItem(itemType);
}

bool Slot::HasExplosive() const { return HasAnyItem() && CurrentItemStack->IsExplosive(); }

// The first matchable piece in the stack's own order decides; pieces that cannot be matched are
// passed over.
BeadColor Slot::GetMatchableItemColor() const {
  if (!CurrentItemStack) return BeadColor::None;
  for (const auto& item : CurrentItemStack->Items())
    if (item && item->Model()->isMatchable) return item->Model()->color;
  return BeadColor::None;
}

void Slot::Attach(std::shared_ptr<SlotAttachment> attachment) {
  if (!attachment) return;
  attachment->Parent = this;
  Attachments.push_back(std::move(attachment));
  MarkChanged();
}

SlotAttachment* Slot::GetAttachment(SlotAttachmentType type) const {
  for (const auto& a : Attachments)
    if (a && a->Model && a->Model->type == type) return a.get();
  return nullptr;
}

SlotAttachment* Slot::GetAttachment(SlotAttachmentType type, Side placementSide) const {
  for (const auto& a : Attachments)
    if (a && a->Model && a->Model->type == type && a->Model->placementSide == placementSide) return a.get();
  return nullptr;
}

const SlotAttachmentModel* Slot::GetAttachmentModel(SlotAttachmentType type) const {
  SlotAttachment* attachment = GetAttachment(type);
  return attachment ? attachment->Model : nullptr;
}

std::vector<SlotAttachment*> Slot::GetAttachments(SlotAttachmentType type) const {
  std::vector<SlotAttachment*> found;
  for (const auto& a : Attachments)
    if (a && a->Model && a->Model->type == type) found.push_back(a.get());
  return found;
}

std::vector<const SlotAttachmentModel*> Slot::GetAttachmentModels(SlotAttachmentType type) const {
  std::vector<const SlotAttachmentModel*> models;
  for (SlotAttachment* a : GetAttachments(type)) models.push_back(a->Model);
  return models;
}

// Removes only the first attachment of the type: with two walls on the cell, one stays. Without
// any, the null lookup makes the call do nothing.
void Slot::RemoveAttachment(SlotAttachmentType type) { RemoveAttachment(GetAttachment(type)); }

void Slot::RemoveAttachment(const SlotAttachment* attachment) {
  if (!attachment) return;
  auto it = std::find_if(Attachments.begin(), Attachments.end(), [&](const auto& a) { return a.get() == attachment; });
  if (it == Attachments.end()) return;
  // Must come before the erase, which may destroy the attachment.
  if ((*it)->Parent == this) (*it)->Parent = nullptr;
  Attachments.erase(it);
  MarkChanged();
}

// A depleted stack does not count against the cell, even while it is still locked.
bool Slot::IsFullyFree() const {
  // The stack's lock before its pieces: the board's stability asks this of every cell each frame.
  return LockState.IsFree() && (!CurrentItemStack || CurrentItemStack->IsFree() || CurrentItemStack->IsDepleted());
}

// Only the first cause is looked at; further ones are ignored. Cell and stack are tested
// separately, so one may be free while the other is locked by that cause.
bool Slot::IsFullyFreeOrLockedBy(std::span<const LockCause> causes) const {
  if (causes.empty()) return false;
  const LockCause cause = causes.front();
  return LockState.IsFreeOrLockedBy(cause) &&
         (!CurrentItemStack || CurrentItemStack->LockState.IsFreeOrLockedBy(cause) || CurrentItemStack->IsDepleted());
}

void Slot::FullyLock(LockCause cause) {
  LockState.LockBy(cause);
  if (CurrentItemStack) CurrentItemStack->Lock(cause);
}

void Slot::FullyUnlock() {
  LockState.Release();
  if (CurrentItemStack) CurrentItemStack->Unlock();
}

// This and the two methods below act on the stacks alone and leave the cells' own locks as they
// are.
void Slot::LockItemStacks(std::span<Slot* const> slots, LockCause cause) {
  for (Slot* slot : slots)
    if (slot && slot->CurrentItemStack) slot->CurrentItemStack->Lock(cause);
}

void Slot::UnlockItemStacks(std::span<Slot* const> slots, LockCause cause) {
  for (Slot* slot : slots)
    if (slot && slot->CurrentItemStack) slot->CurrentItemStack->UnlockWithKey(cause);
}

void Slot::ReleaseTileStacks(std::span<Slot* const> slots) {
  for (Slot* slot : slots)
    if (slot && slot->CurrentItemStack) slot->CurrentItemStack->Unlock();
}

// A cell without a stack counts as blocked, since there is nothing to match.
bool Slot::IsMatchingBlocked() const {
  if (!CurrentItemStack || CurrentItemStack->IsMatchingBlocked()) return true;
  for (const auto& t : _tiles)
    if (t && t->Model()->doesBlockMatching) return true;
  return false;
}

bool Slot::IsSwappingBlockedByTiles() const {
  for (const auto& t : _tiles)
    if (t && t->Model()->doesBlockSwapping) return true;
  return false;
}

bool Slot::CanReplaceAnyItem() const {
  for (const auto& t : _tiles)
    if (t && t->Model()->blocksReplacingAnyItemInItemStack) return false;
  return true;
}

// The flag is a permission, not a ban as in the checks around it: a single tile without it
// refuses, and a cell without tiles allows.
bool Slot::AllowMandatoryItemReplacingForRainbow() const {
  for (const auto& t : _tiles)
    if (t && !t->Model()->allowMandatoryItemReplacingForRainbow) return false;
  return true;
}

bool Slot::CanAddCarpet() const {
  for (const auto& t : _tiles)
    if (t && t->Model()->blockCarpet) return false;
  return true;
}

bool Slot::BlocksNonMatchHitOnItemStack(HitCause hitCause, HitType hitType) const {
  // Matches and mechanics reach the items with their direct and full hits; side hits never do.
  const bool letThrough = (hitCause == HitCause::Match || hitCause == HitCause::GameplayMechanic) &&
                          hitType != HitType::Side && hitType != HitType::SideTouch;
  if (letThrough) return false;
  // Every blocking tile needs its own shield. If the stack shields against a tile of order 20 but
  // not one of order 40, the second still blocks the hit.
  for (const auto& t : _tiles) {
    if (!t || !t->Model()->blocksNonMatchHitOnItemStack) continue;
    // An item drawn at or above the tile that stops hits reaching the slot shields the stack.
    const bool shielded = CurrentItemStack && CurrentItemStack->BlockHitPropagationToSlotWithHigherSortingOrder(
                                                  t->Model()->visualSortingOrder);
    if (!shielded) return true;
  }
  return false;
}

// A known outgoing direction wins over the mirrored incoming one; Bottom is used only when both
// are Null.
Side Slot::GetOutgoingSide() const {
  if (OutgoingGravityDirection != Side::Null) return OutgoingGravityDirection;
  if (IncomingGravityDirection != Side::Null) return SideUtil::MirrorSide(IncomingGravityDirection);
  return Side::Bottom;
}

Side Slot::GetIncomingGravityDirectionWithOutgoingMirrorFallback() const {
  if (IncomingGravityDirection != Side::Null) return IncomingGravityDirection;
  if (OutgoingGravityDirection != Side::Null) return SideUtil::MirrorSide(OutgoingGravityDirection);
  return Side::Top;
}

// Looks at top tiles only, so a tile of the type lying under another is left out. An empty
// predicate accepts all. The pointers do not own the tiles, and a slot listed twice gives its tile
// twice.
std::vector<Tile*> Slot::ExtractTilesOnTop(TileType tileType, std::span<Slot* const> slots,
                                           const std::function<bool(const Tile&)>& predicate) {
  std::vector<Tile*> found;
  for (Slot* slot : slots) {
    if (!slot || !slot->HasTileOnTop(tileType)) continue;
    Tile* top = slot->TopTile();
    if (!predicate || predicate(*top)) found.push_back(top);
  }
  return found;
}

}  // namespace tilvane::board
