/*
 * Turns each emptied hotdog maker into a flying hotdog. Level records are copied per region, then
 * bound to the maker pieces found on the board when a region begins. After that the frame's
 * manual-destruction list drives the work: a maker on it picks and locks a target cell, two
 * chained animations run, and the last callback places the hotdog, unlocks the cell and settles
 * the maker's count. Since a flight spans many frames, the set of busy makers stops a second start
 * in between.
 */
#include "board/mechanics/HotdogMakerSystem.h"

#include <algorithm>

#include "app/services/Utils.h"
#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void HotdogMakerSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_hotdogPresentationHandler)(_mechanicHitActivationSystem)(_levelModel)(_randomSlotSelectionHandler)(
      _entityCreationHandler)(_items);
}

void HotdogMakerSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  // Working copies: the level's own records are never changed.
  for (const Region& region : _levelModel->regions)
    for (const HotdogMaker& record : region.hotdogMakers) _regionToHotdogMakersData[&region].push_back(record);
}

// Binds makers to records by main coordinate. Makers bound at an earlier region change are
// skipped, so their remaining count survives. All regions' records are searched, not just those of
// the current one.
void HotdogMakerSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  for (Slot* slot : *Slots) {
    Item* maker = slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::HotdogMaker) : nullptr;
    if (!maker || maker->CompositionData().IsSlave || _itemToHotdogMakersData.contains(maker)) continue;
    for (auto& [region, records] : _regionToHotdogMakersData) {
      auto found = std::find_if(records.begin(), records.end(),
                                [slot](const HotdogMaker& r) { return r.mainCoord == slot->Coord; });
      if (found == records.end()) continue;
      _itemToHotdogMakersData[maker] = *found;
      // The record is copied out before the erase, and the loop is left right after it because the
      // erase invalidates the iterator. Each record thus serves one maker.
      records.erase(found);
      break;
    }
  }
}

std::int32_t HotdogMakerSystem::IterationsOf(const Item& maker) const {
  auto found = _itemToHotdogMakersData.find(&maker);
  return found == _itemToHotdogMakersData.end() ? -1 : found->second.iterations;
}

bool HotdogMakerSystem::IsValidSlot(const Slot* slot) {
  if (!slot || !slot->IsFullyFree() || slot->LandingType != LandingType::None) return false;
  // An empty cell passes before its stack is looked at.
  return !slot->HasAnyItem() || slot->CurrentItemStack->CanReplaceColoredItem();
}

void HotdogMakerSystem::Update(float) {
  for (const ItemDestructionData& record : _hitData->ItemsToDestroyManually)
    if (record.Item && record.Item->IsTypeOf({ItemType::HotdogMaker})) MakeHotdog(record.Item);
}

// Each chosen spawn cell is used up: with two listed cells, the first hotdog leaves one on the
// list. If that one is blocked next time, a random cell is taken and the blocked one stays listed
// for later.
Slot* HotdogMakerSystem::ChooseTarget(HotdogMaker& record) {
  std::vector<Slot*> candidates;
  for (Int2 coord : record.spawnCoords) {
    Slot* slot = SlotContainer->IsInRange(coord.x, coord.y) ? (*SlotContainer)[coord] : nullptr;
    if (IsValidSlot(slot)) candidates.push_back(slot);
  }
  Slot* chosen = candidates.empty() ? _randomSlotSelectionHandler->ChooseOne([](Slot* s) { return IsValidSlot(s); })
                                    : app::Utils::Random(candidates);
  if (chosen) std::erase(record.spawnCoords, chosen->Coord);
  return chosen;
}

void HotdogMakerSystem::MakeHotdog(const std::shared_ptr<Item>& maker) {
  // The insert fails while this maker's previous hotdog is still under way, which makes a repeated
  // record harmless.
  if (!_alreadyHitItems.insert(maker.get()).second) return;
  auto found = _itemToHotdogMakersData.find(maker.get());
  const ItemModel* hotdog = _items->GetItemModelByType(ItemType::Hotdog, 1, BeadColor::None);
  Slot* target = found == _itemToHotdogMakersData.end() || !hotdog ? nullptr : ChooseTarget(found->second);
  if (!target) {
    // Nothing made this time: the maker keeps its count and its layers and may be emptied again.
    if (found == _itemToHotdogMakersData.end()) core::Log::Error("A hotdog maker without its level record makes nothing");
    if (maker->Model()) maker->ImplicitChangeLayer(maker->Model()->layer);
    _alreadyHitItems.erase(maker.get());
    return;
  }
  target->FullyLock(LockCause::HotdogMaker);
  // The callbacks hold the maker by shared pointer, so it outlives both animations.
  _hotdogPresentationHandler->ResetHotdogMakerLayerAnimation(*maker, [this, maker, target, hotdog] {
    _hotdogPresentationHandler->MoveHotdogFromHotdogMaker(*maker, *target, [this, maker, target, hotdog] {
      _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(*target, *hotdog);
      target->FullyUnlock();
      // Looked up again rather than captured: a region change during the flight may add makers,
      // and a rehash invalidates iterators.
      auto record = _itemToHotdogMakersData.find(maker.get());
      // The count drops only once the hotdog has landed. With 2 iterations the first landing
      // leaves 1 and refills the layers; the second leaves 0 and hits the maker's stack.
      if (record != _itemToHotdogMakersData.end() && --record->second.iterations <= 0) {
        if (ItemStack* stack = maker->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
      } else if (maker->Model()) {
        maker->ImplicitChangeLayer(maker->Model()->layer);
      }
      _alreadyHitItems.erase(maker.get());
    });
  });
}

}  // namespace tilvane::board
