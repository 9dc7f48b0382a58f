/*
 * Turns finished boxes and packs into flying contents. Each step reads the frame's list of items
 * to destroy manually and takes a box or pack from it once. The handler draws up to two cells,
 * locks them along with the container's own cell, and gives the presentation a callback that
 * unlocks, destroys the container and fills the cells. Boxes and packs share this path and differ
 * in the cell test and in what is placed.
 */
#include "board/mechanics/CannedFishSystem.h"

#include "board/model/core/BoardBlockageManager.h"
#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/TileModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"

namespace tilvane::board {

namespace {

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

}  // namespace

void CannedFishSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_randomSlotSelectionHandler)(_mechanicHitActivationSystem)(_entityCreationHandler)(
      _boardBlockageManager)(_items);
}

void CannedFishSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void CannedFishSystem::Update(float) {
  // Walked by index with the size read again, and with each item held by its own pointer, because
  // a throw with no target hits its container during this walk.
  const auto& manual = _hitData->ItemsToDestroyManually;
  for (std::size_t i = 0; i < manual.size(); ++i)
    if (const std::shared_ptr<Item> item = manual[i].Item) TryHitCannedFish(item);
}

void CannedFishSystem::TryHitCannedFish(const std::shared_ptr<Item>& item) {
  const ItemType type = item->Model()->itemType;
  if (type != ItemType::CannedFishBox && type != ItemType::CannedFishPack) return;
  if (_alreadyHitItems.contains(item.get())) {
    core::Log::Debug("There is an already hit item");
    return;
  }
  // Entered before the handler runs, as landing can happen inside it; an item that stays listed
  // during its flight then cannot throw twice.
  _alreadyHitItems.insert(item.get());
  if (type == ItemType::CannedFishBox)
    HitCannedFishBox(item);
  else
    HitCannedFishPack(item);
}

Slot* CannedFishSystem::Below(const Slot& slot) {
  Slot* below = nullptr;
  return slot.StraightAdjacentSlots.TryGetValue(Side::Bottom, below) ? below : nullptr;
}

bool CannedFishSystem::IsValidSlotForCannedFish(const Slot* slot) {
  if (!slot || slot->IsLockedBy(LockCause::CannedFish)) return false;
  // A piece still falling would be replaced by one that gravity does not move, and the stack would never land.
  const ItemStack* stack = slot->CurrentItemStack.get();
  if (stack && stack->GravityData.GravityState() == GravityState::Falling) return false;
  // No stack, a depleted stack and one that allows replacement all pass; any other stack refuses
  // the cell.
  if (slot->CurrentItemStack && !slot->CurrentItemStack->IsDepleted() && !slot->CurrentItemStack->CanReplaceColoredItem())
    return false;
  for (const auto& tile : slot->Tiles())
    if (tile && tile->Model()->blocksReplacingAnyItemInItemStack) return false;
  return true;
}

bool CannedFishSystem::IsValidForCannedFishPack(const Slot* slot) const {
  // A pack needs its own cell, an open way down and a valid cell beneath. At the board's edge
  // Below gives null, which the test refuses, so the box handler can use Below on a chosen target
  // without a null check.
  if (!IsValidSlotForCannedFish(slot) || _boardBlockageManager->IsBlocked(slot, Side::Bottom)) return false;
  return IsValidSlotForCannedFish(Below(*slot));
}

void CannedFishSystem::HitCannedFishBox(const std::shared_ptr<Item>& box) {
  Slot* boxSlot = SlotOf(*box);
  if (boxSlot) boxSlot->FullyLock(LockCause::CannedFish);
  Slot* targets[2] = {};
  for (Slot*& target : targets) {
    target = _randomSlotSelectionHandler->ChooseOne([this](Slot* s) { return IsValidForCannedFishPack(s); });
    if (!target) continue;
    // Locked before the next draw, since the test refuses cells with this lock: the second pack
    // can then use neither cell of the first, for its upper or its lower half.
    target->FullyLock(LockCause::CannedFish);
    Below(*target)->FullyLock(LockCause::CannedFish);
  }
  // Held weakly, so the callback does not keep the box alive; if it is gone by landing, the packs
  // are placed all the same.
  std::weak_ptr<Item> weak = box;
  auto land = [this, weak, boxSlot, t1 = targets[0], t2 = targets[1]] {
    if (boxSlot) boxSlot->FullyUnlock();
    if (const std::shared_ptr<Item> alive = weak.lock()) DestroyByHand(*alive);
    for (Slot* target : {t1, t2})
      if (target) CreateCannedFishPack(*target);
  };
  // Nothing could be thrown: the box goes at once.
  if (!targets[0] && !targets[1]) {
    land();
    return;
  }
  _presentationHandler->MoveCannedFishItems(*box, targets[0], targets[1], std::move(land));
}

void CannedFishSystem::CreateCannedFishPack(Slot& target) {
  Slot* below = Below(target);
  // The pack's item is created in the upper cell alone, so whatever lies in the lower one has to
  // be cleared here.
  if (below && below->CurrentItemStack && below->CurrentItemStack->HasAnyItem())
    _entityCreationHandler->DestroyAllItems(*below->CurrentItemStack);
  PlaceOn(target, ItemType::CannedFishPack);
  if (below) below->FullyUnlock();
}

void CannedFishSystem::PlaceOn(Slot& target, ItemType type) {
  if (!target.CurrentItemStack) _entityCreationHandler->CreateEmptyItemStackForSlot(target);
  if (const ItemModel* model = _items->GetItemModelByType(type, 1, BeadColor::None))
    _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(target, *model);
  // Runs even when no model was found, or the cell would stay locked.
  target.FullyUnlock();
}

void CannedFishSystem::HitCannedFishPack(const std::shared_ptr<Item>& pack) {
  Slot* packSlot = SlotOf(*pack);
  if (packSlot) packSlot->FullyLock(LockCause::CannedFish);
  Slot* targets[2] = {};
  for (Slot*& target : targets) {
    target = _randomSlotSelectionHandler->ChooseOne([](Slot* s) { return IsValidSlotForCannedFish(s); });
    if (target) target->FullyLock(LockCause::CannedFish);
  }
  std::weak_ptr<Item> weak = pack;
  auto land = [this, weak, packSlot, t1 = targets[0], t2 = targets[1]] {
    if (packSlot) packSlot->FullyUnlock();
    if (const std::shared_ptr<Item> alive = weak.lock()) DestroyByHand(*alive);
    for (Slot* target : {t1, t2})
      if (target) PlaceOn(*target, ItemType::CannedFish);
  };
  if (!targets[0] && !targets[1]) {
    land();
    return;
  }
  _presentationHandler->MoveCannedFishItems(*pack, targets[0], targets[1], std::move(land));
}

void CannedFishSystem::DestroyByHand(Item& item) {
  // A piece over several cells goes with its master and every slave.
  std::shared_ptr<Item> master = item.CompositionData().Master.lock();
  // An item with no master stands for itself, so single pieces and masters take the same path. The
  // local pointer also keeps the master, and with it the slave list, alive while the hits run.
  if (!master) master = item.shared_from_this();
  if (ItemStack* stack = master->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  for (const std::weak_ptr<Item>& slave : master->CompositionData().Slaves)
    if (const std::shared_ptr<Item> piece = slave.lock())
      if (ItemStack* stack = piece->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
}

}  // namespace tilvane::board
