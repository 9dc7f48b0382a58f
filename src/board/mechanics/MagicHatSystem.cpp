/*
 * Counts destroyed pieces towards the hats of the current region and fires a hat whose count has
 * reached zero. Fill copies the level records into two lists: one of the whole board for the first
 * counter display, and one of the current region whose amounts Collect lowers. Update collects in
 * each frame it runs but fires only on a settled board. Fire locks input and the hat's cell, and
 * CompleteFiring, called back by the animation, deals the hits, drops the hat from the region's
 * list and schedules the release of input.
 */
#include "board/mechanics/MagicHatSystem.h"

#include <algorithm>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/GeneralHitActivationSystem.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {
namespace {

// The hat a slot's piece belongs to: the master of a hat piece, or the piece itself.
Item* HatOn(const Slot& slot) {
  Item* piece = slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::MagicHat) : nullptr;
  // A hat can cover several cells, and resolving each slave to its master makes them count as one
  // hat. If the master is gone, the slave stands for itself.
  if (!piece || !piece->CompositionData().IsSlave) return piece;
  const std::shared_ptr<Item> master = piece->CompositionData().Master.lock();
  return master ? master.get() : piece;
}

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

bool TakesDirectHits(const Slot& slot) {
  // An empty cell takes hits. Otherwise one item whose model refuses direct hits rules out the
  // whole cell, while null items and items without a model do not.
  if (!slot.CurrentItemStack) return true;
  const auto& items = slot.CurrentItemStack->Items();
  return std::all_of(items.begin(), items.end(),
                     [](const auto& item) { return !item || !item->Model() || item->Model()->acceptsDirectHit; });
}

}  // namespace

void MagicHatSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_generalHitActivationSystem)(_magicHatPresentationHandler)(_boardStabilityHandler)(
      _coroutineHandler)(_levelModel);
}

void MagicHatSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _sessionInputData = &GetSessionData<SessionInputData>();
}

void MagicHatSystem::Fill(InsertionOrderedMap<Item*, MagicHatData>& hats, const std::vector<Slot*>& slots) const {
  // Starting from an empty list and copying the records is what resets the amounts, because
  // Collect lowers the copies and leaves the level model as it was.
  hats.clear();
  for (Slot* slot : slots) {
    Item* hat = HatOn(*slot);
    if (!hat || hats.contains(hat)) continue;
    // Records are matched on the cell of the resolved hat, not on the cell being walked, so a
    // record must carry the master's coordinate. A hat without a matching record is not listed.
    const Slot* hatSlot = SlotOf(*hat);
    if (!hatSlot) continue;
    for (const Region& region : _levelModel->regions) {
      const auto found = std::find_if(region.magicHatData.begin(), region.magicHatData.end(),
                                      [&](const MagicHatData& data) { return data.coord == hatSlot->Coord; });
      if (found == region.magicHatData.end()) continue;
      hats.try_emplace(hat, *found);
      break;
    }
  }
}

void MagicHatSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  Fill(_hatsData, SlotContainer->GetAllSlots());
  // Every piece of a hat shows its counter, so a hat set up from any of its cells shows the same.
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    Item* hat = HatOn(*slot);
    const auto found = hat ? _hatsData.find(hat) : _hatsData.end();
    if (found != _hatsData.end()) _magicHatPresentationHandler->SetupItemCanvas(*hat, found->second);
  }
}

void MagicHatSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  if (Slots) Fill(_regionHatsData, *Slots);
  // Update puts the system to sleep while the region has no hats, so the new list would go unread
  // without this.
  Wake();
}

const MagicHatData* MagicHatSystem::RegionHatData(const Item& hat) const {
  // The map is keyed by non-const pointers; the cast serves the lookup and nothing is changed
  // through it.
  const auto found = _regionHatsData.find(const_cast<Item*>(&hat));
  return found == _regionHatsData.end() ? nullptr : &found->second;
}

void MagicHatSystem::Update(float) {
  // The region's hats are listed only on a region change, which wakes the system.
  if (_regionHatsData.empty()) return SleepUntilWoken();
  // Runs before the stability test, so pieces destroyed while the board is still moving are
  // counted too.
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems)
    if (destroyed && destroyed->Model()) Collect(*destroyed);
  if (!_boardStabilityHandler->IsInStableWaitingState()) return;
  for (auto& [hat, data] : _regionHatsData) {
    // A firing hat keeps its amount of 0 in the list until CompleteFiring, so the check on hats in
    // progress also stops it from firing again. A record that asks for 0 fires at the first
    // settled frame.
    if (data.requiredAmount != 0 || !_currentHittingHats.empty()) continue;
    Fire(*hat);
    // Leaves the loop at once because firing ends in CompleteFiring, which erases from the map
    // being walked.
    break;
  }
}

void MagicHatSystem::Collect(Item& destroyed) {
  Item* chosen = nullptr;
  MagicHatData* chosenData = nullptr;
  for (auto& [hat, data] : _regionHatsData) {
    // A hat already at 0 takes no more pieces. Say a hat of priority 2 needs one piece and a hat
    // of priority 1 needs three of the same type: of two pieces destroyed together, the first
    // brings the former to 0 and the second brings the latter to 2.
    if (data.requiredItemType != destroyed.Model()->itemType || data.requiredAmount < 1) continue;
    if (!chosenData || data.priority > chosenData->priority) {
      chosen = hat;
      chosenData = &data;
    }
  }
  if (!chosenData) return;
  // The amount drops now and the display follows when the trail lands, showing the live value.
  // With 3 needed and two trails in flight, the first to land already shows 1.
  --chosenData->requiredAmount;
  _magicHatPresentationHandler->PlayItemCollectTrail(destroyed, *chosen, [this, chosen] {
    // A hat that has fired, or whose region has gone, shows nothing more.
    const auto found = _regionHatsData.find(chosen);
    if (found != _regionHatsData.end()) _magicHatPresentationHandler->UpdateItemValue(*chosen, found->second);
  });
}

void MagicHatSystem::Fire(Item& hat) {
  _currentHittingHats.push_back(&hat);
  _sessionInputData->AddLockedBy(LockCause::MagicHat);
  if (Slot* slot = SlotOf(hat)) slot->Lock(LockCause::MagicHat);
  _magicHatPresentationHandler->PlayActionAnimation(hat, [this, hat = &hat] { CompleteFiring(*hat); });
}

void MagicHatSystem::CompleteFiring(Item& hat) {
  Slot* hatSlot = SlotOf(hat);
  // The cell is unlocked before the hits below are sent, the hat's own among them.
  if (hatSlot) hatSlot->Unlock();
  if (Slots)
    for (Slot* slot : *Slots)
      if (TakesDirectHits(*slot)) _generalHitActivationSystem->ActiveSlotHit(slot);
  if (hatSlot) _mechanicHitActivationSystem->ActiveSlotHit(hatSlot);
  // From here RegionHatData returns null for this hat, and trails still in flight change nothing
  // on it.
  _regionHatsData.erase(&hat);
  // Lets the next hat at 0 fire in a later Update on a settled board.
  std::erase(_currentHittingHats, &hat);
  // Pairs with the lock added in Fire, one removal for each hat fired.
  _coroutineHandler->ActionAfterDelay([this] { _sessionInputData->RemoveLockedBy(LockCause::MagicHat); }, 30);
}

}  // namespace tilvane::board
