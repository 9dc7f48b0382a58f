/*
 * Keeps a straight tail of ivy pieces for each pot it has met in a region and tracks it in two
 * maps, pot to pieces and piece to pot, which have to change together. A hit on a pot or a piece
 * removes the tail at once and marks the pot. A user action only sets a waiting flag; when the
 * board is stable, unmarked pots grow one piece and the marks are cleared. The shared pointers in
 * _pots keep the raw pointers used as map keys valid.
 */
#include "board/mechanics/CreepingIvySystem.h"

#include <algorithm>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"

namespace tilvane::board {
namespace {

std::shared_ptr<Item> PotOn(const Slot& slot) {
  if (!slot.CurrentItemStack) return nullptr;
  for (const std::shared_ptr<Item>& item : slot.CurrentItemStack->Items())
    if (item->IsParentTypeOf({ItemType::CreepingIvy})) return item;
  return nullptr;
}

}  // namespace

void CreepingIvySystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_creepingIvyPresentationHandler)(_boardStabilityHandler)(_entityCreationHandler)(
      _items);
}

void CreepingIvySystem::OnBoardCreationComplete() {
  // The number passed is the tail length the pot will start with, the same Layer() - 1 that
  // OnRegionChange later grows.
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (std::shared_ptr<Item> pot = PotOn(*slot)) _creepingIvyPresentationHandler->SetupPot(*pot, pot->Layer() - 1);
}

void CreepingIvySystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  for (Slot* slot : *Slots) {
    std::shared_ptr<Item> pot = PotOn(*slot);
    // A pot met in an earlier region keeps its tail and is not grown from its layers again.
    if (!pot || _potsToTails.contains(pot.get())) continue;
    _pots.push_back(pot);
    // Creates an empty entry, so the pot counts as known even if no piece finds room.
    _potsToTails[pot.get()];
    // A pot of layer 3 starts with up to 2 pieces, placed without pot animation updates.
    SpreadPotTail(pot, pot->Layer() - 1, false);
  }
  _waitingForTailHit = false;
}

std::vector<std::shared_ptr<Item>> CreepingIvySystem::TailOf(const Item& pot) const {
  auto found = _potsToTails.find(&pot);
  return found == _potsToTails.end() ? std::vector<std::shared_ptr<Item>>{} : found->second;
}

// The parent links alone do not prove the pot is on the board: the cell must still hold this very
// stack, and the stack must still list the pot. Otherwise the result is null.
Slot* CreepingIvySystem::SlotOf(const Item& pot) {
  ItemStack* stack = pot.Parent();
  Slot* slot = stack ? stack->ParentSlot() : nullptr;
  if (!slot || slot->CurrentItemStack.get() != stack) return nullptr;
  const auto& items = stack->Items();
  return std::any_of(items.begin(), items.end(), [&pot](const auto& i) { return i.get() == &pot; }) ? slot : nullptr;
}

bool CreepingIvySystem::IsValidForSpreading(const Slot* slot) {
  return slot && slot->IsFullyFree() && slot->HasAnyItem() && !slot->CurrentItemStack->BlocksCreepingIvyPropagation();
}

void CreepingIvySystem::Update(float) {
  // The frame data is fetched in OnRegionChange, so there is nothing to read before the first
  // region.
  if (!_hitData) return;
  // A non-empty _checkedItems lets one more walk through after a step with hits, and that walk
  // clears it.
  if (!_userActionData->IsAnyActionDoneByUser() && _hitData->ItemsStartedBeingHit.empty() && _checkedItems.empty()) {
    // Waiting for the board to rest is all there is: until it has, the walk would do nothing.
    if (!_waitingForTailHit || !_boardStabilityHandler->IsInStableWaitingState()) return;
  }
  UpdateIvy();
}

void CreepingIvySystem::UpdateIvy() {
  _checkedItems.clear();
  if (_userActionData->IsAnyActionDoneByUser()) _waitingForTailHit = true;
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item) continue;
    std::shared_ptr<Item> pot;
    if (hit->Item->IsTypeOf({ItemType::CreepingIvyTail})) {
      auto found = _tailToPot.find(hit->Item.get());
      if (found == _tailToPot.end()) continue;
      pot = found->second;
    } else if (hit->Item->IsParentTypeOf({ItemType::CreepingIvy})) {
      pot = hit->Item;
    } else {
      continue;
    }
    // If a piece and its pot are hit in the same step, the tail is removed once.
    // _checkedItemsForSpreading lasts longer than this list, until the next growth, so a hit in
    // any step before the board rests costs the pot that growth.
    if (std::find(_checkedItems.begin(), _checkedItems.end(), pot.get()) != _checkedItems.end()) continue;
    _checkedItems.push_back(pot.get());
    _checkedItemsForSpreading.push_back(pot.get());
    RemoveTail(pot);
  }
  if (_waitingForTailHit && _boardStabilityHandler->IsInStableWaitingState()) {
    // A pot no longer on the board grows no ghost ivy: it is dropped.
    std::erase_if(_pots, [this](const std::shared_ptr<Item>& pot) {
      // Both maps are cleaned before the pot leaves _pots, as that may free it and leave its key
      // dangling. Pieces still on the board lose their link, and later hits on them are skipped in
      // the loop above.
      if (SlotOf(*pot)) return false;
      for (const std::shared_ptr<Item>& tail : _potsToTails[pot.get()]) _tailToPot.erase(tail.get());
      _potsToTails.erase(pot.get());
      return true;
    });
    for (const std::shared_ptr<Item>& pot : _pots)
      if (std::find(_checkedItemsForSpreading.begin(), _checkedItemsForSpreading.end(), pot.get()) ==
          _checkedItemsForSpreading.end())
        SpreadPotTail(pot, 1, true);
    _waitingForTailHit = false;
    _checkedItemsForSpreading.clear();
  }
}

void CreepingIvySystem::RemoveTail(const std::shared_ptr<Item>& pot) {
  std::vector<std::shared_ptr<Item>>& tails = _potsToTails[pot.get()];
  // The walk runs over a copy because the live list shrinks with every piece.
  const std::vector<std::shared_ptr<Item>> pieces = tails;
  for (const std::shared_ptr<Item>& tail : pieces) {
    // The piece is unlinked from both maps before its stack is hit, so the tail no longer counts
    // it while that hit is handled.
    std::erase(tails, tail);
    _tailToPot.erase(tail.get());
    if (ItemStack* stack = tail->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
    _creepingIvyPresentationHandler->PlayHitEffect(*tail);
  }
  _creepingIvyPresentationHandler->UpdatePotAnimation(*pot, tails.size());
}

// Walks from the pot in its direction and collects up to count cells, passing over those that
// already hold its own pieces. With 2 pieces grown and count 1, the first two cells are passed and
// the third is returned. The first cell that fails IsValidForSpreading ends the walk, so the ivy
// never jumps an obstacle and the result may be shorter than count.
std::vector<Slot*> CreepingIvySystem::SlotsToGrowInto(const Item& pot, std::int32_t count) const {
  std::vector<Slot*> slots;
  Slot* slot = SlotOf(pot);
  if (!slot) return slots;
  auto tails = _potsToTails.find(&pot);
  while (static_cast<std::int32_t>(slots.size()) < count) {
    Slot* next = nullptr;
    slot->AdjacentSlots.TryGetValue(pot.Direction, next);
    if (!IsValidForSpreading(next)) break;
    slot = next;
    const bool ownPiece = tails != _potsToTails.end() &&
                          std::any_of(tails->second.begin(), tails->second.end(), [slot](const auto& tail) {
                            return tail->Parent() == slot->CurrentItemStack.get();
                          });
    if (!ownPiece) slots.push_back(slot);
  }
  return slots;
}

void CreepingIvySystem::SpreadPotTail(const std::shared_ptr<Item>& pot, std::int32_t count, bool shouldUpdateAnimation) {
  // A pot of layer 1 asks for 0 pieces and starts bare.
  if (count <= 0) return;
  const ItemModel* model = _items->GetItemModelByType(ItemType::CreepingIvyTail, 1, BeadColor::None);
  if (!model) {
    core::Log::Error("The catalogue has no creeping ivy tail: the ivy does not grow");
    return;
  }
  std::vector<std::shared_ptr<Item>>& tails = _potsToTails[pot.get()];
  for (Slot* slot : SlotsToGrowInto(*pot, count)) {
    std::shared_ptr<Item> tail = _entityCreationHandler->CreateItemInItemStack(*model, *slot->CurrentItemStack);
    if (!tail) continue;
    _tailToPot[tail.get()] = pot;
    tails.push_back(tail);
    if (shouldUpdateAnimation) _creepingIvyPresentationHandler->UpdatePotAnimation(*pot, tails.size());
  }
}

}  // namespace tilvane::board
