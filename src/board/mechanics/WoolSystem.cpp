/*
 * Pulls wools along their paths in a chain of callbacks. Update counts hits and, once the board
 * settles, locks the stack of each wool that has hits and calls Advance. Advance starts one step,
 * and OnMoved shortens the path, spends a hit and calls Advance again, until the hits run out or
 * one path cell is left and Collect takes the wool in. Wools are kept for the current region only,
 * while baskets count their wools over all regions. The last entry of a path has to be the
 * basket's cell, as OnArrived relies on it.
 */
#include "board/mechanics/WoolSystem.h"

#include <algorithm>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/engine/Component.h"

namespace tilvane::board {

namespace {

// Gives null when the cell, its stack or an item of that type is missing, so callers need a single
// check.
std::shared_ptr<Item> ItemAt(const SlotContainer& slots, Int2 coord, ItemType type) {
  Slot* slot = slots[coord];
  Item* item = slot && slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(type) : nullptr;
  return item ? item->shared_from_this() : nullptr;
}

// Leaves a cell locked for another cause as it is, so ending a step doesn't lift a lock that the
// step did not set.
void ReleaseWoolLock(Slot* slot) {
  if (slot && slot->IsLockedBy(LockCause::Wool)) slot->Unlock();
}

}  // namespace

void WoolSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_generalHitActivationSystem)(_mechanicHitActivationSystem)(_boardStabilityHandler)(
      _levelModel);
}

void WoolSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
}

void WoolSystem::AddPathObjectController(Int2 coord, engine::Component* controller) {
  // A controller of another type is stored as null by the cast, so an entry in the map may hold no
  // object; registering a coordinate again replaces the earlier one.
  _pathSlotToObjectController[coord] = dynamic_cast<IWoolPathObject*>(controller);
}

IWoolPathObject* WoolSystem::PathObjectAt(const Slot* slot) const {
  if (!slot) return nullptr;
  auto found = _pathSlotToObjectController.find(slot->Coord);
  return found == _pathSlotToObjectController.end() ? nullptr : found->second;
}

const WoolSystem::BasketData* WoolSystem::BasketOf(const Item& basket) const {
  for (const std::shared_ptr<BasketData>& data : _baskets)
    if (data->BasketItem.get() == &basket) return data.get();
  return nullptr;
}

void WoolSystem::OnBoardCreationComplete() {
  _baskets.clear();
  for (const Region& region : _levelModel->regions)
    for (const board::WoolData& entry : region.woolsData) {
      std::shared_ptr<Item> basket = ItemAt(*SlotContainer, entry.basketCoord, ItemType::WoolBasket);
      std::shared_ptr<Item> wool = ItemAt(*SlotContainer, entry.coord, ItemType::Wool);
      if (!basket || !wool) continue;  // the level checker reports a record without its pieces
      // Records are grouped by basket item: three wools naming one basket give a single entry with
      // a total of 3.
      auto known = std::find_if(_baskets.begin(), _baskets.end(),
                                [&](const std::shared_ptr<BasketData>& b) { return b->BasketItem == basket; });
      if (known == _baskets.end()) {
        auto data = std::make_shared<BasketData>();
        data->BasketItem = basket;
        _baskets.push_back(data);
        // Adding to the vector can move its storage, so the iterator is taken anew.
        known = _baskets.end() - 1;
      }
      ++(*known)->TotalWools;
      ++(*known)->RemainingWools;
      (*known)->Wools.push_back(std::move(wool));
    }
  for (const std::shared_ptr<BasketData>& basket : _baskets) _presentationHandler->SetupBasketAnimation(*basket);
  if (_currentRegion) OnRegionChange(_currentRegion);
}

void WoolSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  _currentRegion = region;
  _wools.clear();
  if (!region) return;
  for (const board::WoolData& entry : region->woolsData) {
    std::shared_ptr<Item> wool = ItemAt(*SlotContainer, entry.coord, ItemType::Wool);
    if (!wool) continue;
    auto data = std::make_shared<WoolData>();
    data->WoolItem = std::move(wool);
    data->BasketItem = ItemAt(*SlotContainer, entry.basketCoord, ItemType::WoolBasket);
    for (Int2 coord : entry.pathCoords)
      if (Slot* slot = (*SlotContainer)[coord]) data->PathSlots.push_back(slot);
    // Goes in after the path cells so that it is the last entry; three path cells give four
    // entries.
    if (Slot* basketSlot = (*SlotContainer)[entry.basketCoord]) data->PathSlots.push_back(basketSlot);
    _wools.push_back(std::move(data));
  }
}

std::shared_ptr<WoolSystem::WoolData> WoolSystem::Find(const Item& wool) const {
  for (const std::shared_ptr<WoolData>& data : _wools)
    if (data->WoolItem.get() == &wool) return data;
  return nullptr;
}

void WoolSystem::Update(float) {
  // Collect only notes the wool's address, because it can run while wools are being walked; the
  // entry itself is dropped here, at the start of the next update.
  std::erase_if(_wools, [this](const std::shared_ptr<WoolData>& wool) {
    return std::find(_destroyedWools.begin(), _destroyedWools.end(), wool->WoolItem.get()) != _destroyedWools.end();
  });

  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !hit->Item->IsTypeOf({ItemType::Wool})) continue;
    const std::shared_ptr<WoolData> wool = Find(*hit->Item);
    if (!wool) continue;
    ++wool->NumberOfHits;
    _presentationHandler->PlayWoolHitAnimation(*wool->WoolItem);
    // The n-th unspent hit lights the n-th remaining path cell, so a second hit lights entry 1.
    // Hits beyond the end of the path are counted but light nothing.
    if (static_cast<std::int32_t>(wool->PathSlots.size()) >= wool->NumberOfHits)
      if (IWoolPathObject* piece = PathObjectAt(wool->PathSlots[wool->NumberOfHits - 1]))
        piece->PlayGlowAnimation();
  }

  if (_userActionData->IsAnyActionDoneByUser() || !_boardStabilityHandler->WasStableInLastFrame())
    _waitingForStableState = true;
  if (!_waitingForStableState || !_boardStabilityHandler->IsInStableWaitingState()) return;
  // Cleared before the wools are walked, so a wool passed over below is tried again only after
  // another user action or board movement and a new settled board.
  _waitingForStableState = false;
  const std::vector<std::shared_ptr<WoolData>> wools = _wools;
  for (const std::shared_ptr<WoolData>& wool : wools) {
    ItemStack* stack = wool->WoolItem->Parent();
    // A wool still on its turn has its stack locked by the line below; hits it takes meanwhile
    // raise the same counter and lengthen that turn.
    if (wool->NumberOfHits == 0 || !stack || !stack->IsFree()) continue;
    stack->Lock(LockCause::WoolMovement);
    Advance(wool);
  }
}

// With four path entries and two hits, two steps leave two entries and the turn ends. With four
// hits, three steps leave one entry and the fourth hit collects the wool.
void WoolSystem::Advance(const std::shared_ptr<WoolData>& wool) {
  ItemStack* stack = wool->WoolItem->Parent();
  if (wool->NumberOfHits < 1) {
    // Takes off the lock that Update set at the start of the turn; each turn has to end through
    // this branch or the stack stays locked.
    if (stack) stack->UnlockWithKey(LockCause::WoolMovement);
    _presentationHandler->SetWoolItemStackPositionUpdateFlag(stack, true);
    _presentationHandler->StopWoolMovingAnimation(*wool->WoolItem);
    for (Slot* slot : wool->PathSlots)
      if (IWoolPathObject* piece = PathObjectAt(slot)) piece->StopGlowAnimation();
    return;
  }
  if (wool->PathSlots.size() <= 1) {
    Collect(wool);
    return;
  }
  Slot* pathSlot = wool->PathSlots[0];
  Slot* nextPathSlot = wool->PathSlots[1];
  // The stack's own position updates are off while the animation moves it; they come back on when
  // the turn ends.
  _presentationHandler->SetWoolItemStackPositionUpdateFlag(stack, false);
  if (Slot* current = stack ? stack->ParentSlot() : nullptr) current->Lock(LockCause::Wool);
  pathSlot->Lock(LockCause::Wool);
  _presentationHandler->PlayWoolMovingAnimation(*wool->WoolItem);
  _presentationHandler->MoveWoolToSlot(
      wool, pathSlot, nextPathSlot,
      [this](std::shared_ptr<WoolData> moving, Slot* slot) { OnArrived(moving, slot); },
      [this](std::shared_ptr<WoolData> moving, Slot* slot) { OnMoved(moving, slot); });
}

// Finishes off what stands on the cell, first the stack and then the tiles, and removes the strand
// piece there.
void WoolSystem::OnArrived(const std::shared_ptr<WoolData>& wool, Slot* pathSlot) {
  if (!wool->PathSlots.empty() && pathSlot == wool->PathSlots.back()) return;  // the basket's own cell
  if (pathSlot->HasItemStack())
    _generalHitActivationSystem->ActiveItemStackMandatoryFullHit(pathSlot->CurrentItemStack);
  _generalHitActivationSystem->ActiveTilesMandatoryFullHit(pathSlot);
  auto piece = _pathSlotToObjectController.find(pathSlot->Coord);
  if (piece != _pathSlotToObjectController.end()) {
    if (piece->second) piece->second->Destroy();
    // Once erased, the destroyed piece can no longer be reached by later glow calls through
    // PathObjectAt.
    _pathSlotToObjectController.erase(piece);
  }
}

void WoolSystem::OnMoved(const std::shared_ptr<WoolData>& wool, Slot* pathSlot) {
  if (!wool->PathSlots.empty()) wool->PathSlots.erase(wool->PathSlots.begin());
  --wool->NumberOfHits;
  ItemStack* stack = wool->WoolItem->Parent();
  // Read before the stack is moved, since its parent cell changes below and the old cell still has
  // to be emptied and unlocked.
  Slot* oldSlot = stack ? stack->ParentSlot() : nullptr;
  if (stack) {
    // Holds the stack while it belongs to neither cell.
    std::shared_ptr<ItemStack> moving = stack->shared_from_this();
    if (oldSlot) oldSlot->DetachItemStack();
    // Clears whatever stack is still on the cell before the wool takes its place.
    pathSlot->DetachItemStack();
    pathSlot->SetCurrentItemStack(moving);
    moving->Position = pathSlot->Position;
  }
  ReleaseWoolLock(oldSlot);
  ReleaseWoolLock(pathSlot);
  // Comes last, because the next step reads the shortened path, the lowered hit count and the
  // stack's new cell, and sets its own locks.
  Advance(wool);
}

void WoolSystem::Collect(const std::shared_ptr<WoolData>& wool) {
  Item& woolItem = *wool->WoolItem;
  woolItem.SetLayer(0);
  if (ItemStack* stack = woolItem.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  _destroyedWools.push_back(&woolItem);
  // Unused hits are dropped so that Advance takes its ending branch, which unlocks the stack and
  // stops the animation and glow. With hits left and one path entry, Advance would call Collect
  // again without end.
  wool->NumberOfHits = 0;
  Advance(wool);
  if (!wool->BasketItem) return;
  auto basket = std::find_if(_baskets.begin(), _baskets.end(),
                             [&](const std::shared_ptr<BasketData>& b) { return b->BasketItem == wool->BasketItem; });
  if (basket == _baskets.end()) return;
  --(*basket)->RemainingWools;
  _presentationHandler->PlayWoolInBasketBasketAnimation(*wool->BasketItem, woolItem);
  // With three wools the count goes 2, 1, 0, and only the last one lets the basket itself be hit.
  if ((*basket)->RemainingWools != 0) return;
  Item& basketItem = *wool->BasketItem;
  ItemStack* basketStack = basketItem.Parent();
  // The cell is looked up and its tiles are hit while the basket still stands on it, before the
  // basket's own stack is hit.
  if (Slot* basketSlot = basketStack ? basketStack->ParentSlot() : nullptr)
    _generalHitActivationSystem->ActiveTilesMandatoryFullHit(basketSlot);
  basketItem.SetLayer(0);
  if (basketStack) _mechanicHitActivationSystem->ActiveItemStackHit(basketStack->shared_from_this());
}

}  // namespace tilvane::board
