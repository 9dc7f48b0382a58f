// The pile of pieces standing on one slot. It moves, locks and is shown as a unit; its items are kept in
// drawing order, so the top item is the last one. Queries are single passes over a handful of items.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "board/model/data/Event.h"
#include "board/model/data/LockState.h"
#include "board/model/data/SideMap.h"
#include "board/model/data/SlotModel.h"
#include "board/model/entities/IItemStackController.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStackGravityData.h"
#include "platform/engine/Math.h"

namespace tilvane::board {

class Slot;
class ItemStack;

class ItemStack : public std::enable_shared_from_this<ItemStack> {
  struct Token {};

 public:
  using ItemList = std::vector<std::shared_ptr<Item>>;

  // Stacks are always shared (slots, views and the frame's records hold them): build them with these.
  static std::shared_ptr<ItemStack> CreateItemStack(const std::vector<CustomItemData>& customItemData,
                                                    std::span<const ItemModel* const> items);
  static std::shared_ptr<ItemStack> CreateItemStack(std::span<const ItemModel* const> items);
  // Moves existing items into a new stack, which becomes their parent.
  static std::shared_ptr<ItemStack> CreateItemStack(const ItemList& items);
  static std::shared_ptr<ItemStack> CreateItemStack();

  explicit ItemStack(Token);
  // A view that outlives its stack (its item views still playing their exit) is told the stack is gone.
  ~ItemStack();
  ItemStack(const ItemStack&) = delete;
  ItemStack& operator=(const ItemStack&) = delete;

  // Fields.
  board::LockState LockState;
  ItemStackGravityData GravityData;
  IItemStackController* ItemStackController = nullptr;
  engine::Vector2 Position;
  engine::Vector2 ImpactPositionDelta;
  std::int32_t PaperPlanePoint = 0;
  Event<ItemStack*> OnParentChanged;
  // For each straight side, how many matching stacks follow this one that way: written by match detection for
  // the stacks it walks, and zeroed again once their chunk has been searched for its pattern.
  SideMap<std::int32_t> CountOfCurrentMatchingAdjacents;

  // Adding and removing items; the list is re-sorted after every change.
  std::shared_ptr<Item> AddItem(const ItemModel& itemModel);
  std::shared_ptr<Item> AddItem(const ItemModel& itemModel, const CustomItemData& customItemData);
  std::shared_ptr<Item> AddItem(const ItemModel& itemModel, Side direction, std::int32_t layer,
                                std::int32_t secondaryLayer);
  // Appends an existing item; its parent is left as it is.
  void AddItem(std::shared_ptr<Item> item);
  std::shared_ptr<Item> AddSlaveItem(Item& masterItem);
  void RemoveItem(const Item* item);
  // Takes the first item of that type out without hitting or disposing it, then CheckDestruction.
  void RemoveItemImplicitly(ItemType itemType);
  // Throws std::logic_error on an empty stack.
  std::shared_ptr<Item> Pop();
  void SetItems(ItemList items);
  const ItemList& Items() const { return _items; }
  void TryClearNullItems();

  // Queries; "first" is the lowest-drawn match.
  bool IsDepleted() const { return CountItems() == 0; }
  bool HasAnyItem() const { return !IsDepleted(); }
  bool HasOneItem() const { return CountItems() == 1; }
  // Throw std::logic_error on an empty stack.
  Item* Top() const;
  Item* TopNonAddOn() const;
  // The item after item in its parent stack's order; none for the last one or one not in the stack.
  static Item* ItemBelowOf(const Item& item);
  Item* FindItem(ItemType itemType) const { return GetItem(itemType); }
  Item* GetItem(ItemType itemType) const;
  bool HasItemOfType(ItemType itemType) const { return GetItem(itemType) != nullptr; }
  Item* GetItemOfParentType(ItemType itemType) const;
  bool HasItemOfParentType(std::span<const ItemType> types) const;
  bool HasItemOfParentType(std::initializer_list<ItemType> types) const {
    return HasItemOfParentType(std::span<const ItemType>(types.begin(), types.size()));
  }
  bool IsExplosive() const;
  bool HasAnyExplosive() const;
  Item* GetExplosiveItem() const;
  bool IsMatchingBlocked() const;
  bool IsSwappingBlocked() const;
  std::int32_t GetHintPoint() const;
  bool CanReplaceColoredItem() const;
  Item* GetItemToReplace() const;
  Item* GetColoredItem() const;
  bool AcceptsItemAddOn() const;
  bool DoesAcceptItemAddOn() const;
  bool HasAnyItemAddOn() const;
  bool HasAnyIgnoreOtherPaperPlaneScoresItem() const { return GetIgnoreOtherPaperPlaneScoresItem() != nullptr; }
  Item* GetIgnoreOtherPaperPlaneScoresItem() const;
  bool BlockHitPropagationToSlot() const;
  bool BlockHitPropagationToSlotWithHigherSortingOrder(std::int32_t sortingOrder) const;
  bool BlocksCreepingIvyPropagation() const;
  bool CanBeRainbowTarget() const;
  bool CanSpreadOil() const;

  // Locks.
  bool IsFree() const { return LockState.IsFree(); }
  bool IsLockedBy(LockCause cause) const { return LockState.IsLockedBy(cause); }
  // The stack's lock is free and it stands on a slot whose lock is free.
  bool IsFullyFree() const;
  void Lock(LockCause cause) { LockState.LockBy(cause); }
  static void TryLock(ItemStack* itemStack, LockCause cause) {
    if (itemStack) itemStack->Lock(cause);
  }
  void Unlock() { LockState.Release(); }
  static void TryUnlock(ItemStack* itemStack) {
    if (itemStack) itemStack->Unlock();
  }
  // Releases the lock only when it holds exactly cause.
  void UnlockWithKey(LockCause cause) {
    if (LockState.IsLockedBy(cause)) LockState.Release();
  }

  // Parent and destruction.
  Slot* ParentSlot() const { return _parentSlot; }
  // Stores the slot, then raises OnParentChanged.
  void SetParentSlot(Slot* slot);
  // SetParentSlot(nullptr) for a slot handing the stack straight on, without the event: the slot that takes it
  // raises it.
  void LeaveParentSlot() {
    _parentSlot = nullptr;
    MarkChanged();
  }
  bool IsDestroyed() const { return _parentSlot == nullptr; }
  // Leaves the board: the holding slot lets go of it, then the parent is cleared; items and view stay.
  void Destroy();
  void CheckDestruction();
  // An empty stack that is off the board lets its view node go.
  void CheckObjectDestruction();
  void DestroyItemStackObject();
  void ClearMatchingData();

  // The board whose revision this stack's changes (its pieces, parent and lock) move on, handed on to its
  // pieces; kept once given (none is ignored). A slot gives its own to every stack it takes.
  void TrackRevision(BoardRevision* revision) {
    if (revision && revision != _revision) Retrack(revision);
  }
  BoardRevision* Revision() const { return _revision; }
  // Call after pushing the stack's picture from outside the gravity systems (its impact energy, resting speed
  // or position): the resting stack is drawn moving again from the next board step.
  void WakeMotion() const {
    if (_revision) _revision->BumpMotion();
  }

 private:
  std::size_t CountItems() const;
  void Sort();
  static SideMap<std::int32_t> FreshMatchingCounts();

  void MarkChanged() const { BoardRevision::Bump(_revision); }
  // TrackRevision's change of board.
  void Retrack(BoardRevision* revision);

  ItemList _items;
  Slot* _parentSlot = nullptr;
  BoardRevision* _revision = nullptr;
};

}  // namespace tilvane::board
