/*
 * Keeps tallies per parent item kind, level-wide and per region, and answers from them whether
 * another item may be generated. The first region change runs SetupGenerationInfo, which copies
 * the rules, counts the tracked items on the board and works out what remains; later changes only
 * switch _currentRegion. From then on TryIncrementItemAmount and UpdateRemovals must be told of
 * every item made or destroyed, or the tallies drift from the board. Both book against the region
 * that is current when they are called.
 */
#include "board/systems/SpecialItemTracker.h"

#include <limits>

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

void SpecialItemTracker::Inject(di::Injector& in) { in(_levelModel)(_slotContainer)(_items)(_sessionDataContainer); }

void SpecialItemTracker::Initialize() {
  _regionChanged = _sessionDataContainer->GetData<GameplayEventsData>().OnRegionChange.Subscribe(
      [this](const Region* region) { SetupCurrentRegion(region); });
}

void SpecialItemTracker::SetupCurrentRegion(const Region* region) {
  _currentRegion = region;
  // The region is switched before this test, so later changes still take effect. A second set-up
  // would add the board's items to the running counts again.
  if (_isSetUp) return;
  _isSetUp = true;
  SetupGenerationInfo();
}

std::int32_t SpecialItemTracker::ValueOf(const TypeToAmount& amounts, ItemType type) {
  auto it = amounts.find(type);
  return it == amounts.end() ? 0 : it->second;
}

const ItemGenerationInfo& SpecialItemTracker::InfoOf(const TypeToInfo& infos, ItemType type) {
  // Static because a reference to it is returned for kinds without a rule.
  static const ItemGenerationInfo none;
  auto it = infos.find(type);
  return it == infos.end() ? none : it->second;
}

// Adds to what amounts already holds. Every item in a stack counts, not just the top one, and null
// slots are skipped.
void SpecialItemTracker::CountTrackedItems(const std::vector<Slot*>& slots, TypeToAmount& amounts) const {
  for (const Slot* slot : slots) {
    if (!slot || !slot->CurrentItemStack) continue;
    for (const auto& item : slot->CurrentItemStack->Items())
      if (item && _typesToTrack.contains(item->Model()->parentItemType)) ++amounts[item->Model()->parentItemType];
  }
}

std::int32_t SpecialItemTracker::GetTotalAmount(const ItemGenerationInfo& info, const std::vector<Slot*>& slots) const {
  // The rule's own total comes first, then the model's unlimited flag, and last the number of
  // cells that hold the related item. A cell counts once, however many such items its stack has:
  // five such cells give 5.
  if (info.total >= 1) return info.total;
  const ItemModel* model = _items->GetItemModelByType(info.itemType, 1, BeadColor::None);
  if (!model) return 0;
  if (model->hasUnlimitedTotalGenerationAmount) return std::numeric_limits<std::int32_t>::max();
  std::int32_t count = 0;
  for (const Slot* slot : slots)
    if (slot && slot->CurrentItemStack && slot->CurrentItemStack->GetItemOfParentType(model->totalGenerationRelatedItem))
      ++count;
  return count;
}

void SpecialItemTracker::SetupGenerationInfo() {
  _generationInfos = _levelModel->itemsGenerationInfo;
  for (const Region& region : _levelModel->regions) {
    // Regions are keyed by their address in the level model, so that list must not be reallocated,
    // and the region announced by OnRegionChange must be one of its elements for the lookups to
    // match.
    _regionToGenerationInfos[&region] = region.itemsGenerationInfo;
    for (const ItemGenerationInfo& info : region.itemsGenerationInfo) _typesToTrack.insert(info.itemType);
  }
  // All kinds have to be gathered before counting starts, because CountTrackedItems ignores those
  // not in the set. A kind named only by a region is therefore counted level-wide as well.
  for (const ItemGenerationInfo& info : _generationInfos) _typesToTrack.insert(info.itemType);
  for (const ItemGenerationInfo& info : _generationInfos) _typeGenerationInfos[info.itemType] = info;

  const std::vector<Slot*>& boardSlots = _slotContainer->GetAllSlots();
  CountTrackedItems(boardSlots, _itemsCurrentAmount);
  // A total of 6 with 2 already on the board leaves 4 to generate.
  for (const ItemGenerationInfo& info : _generationInfos)
    _itemRemainingAmount[info.itemType] = GetTotalAmount(info, boardSlots) - ValueOf(_itemsCurrentAmount, info.itemType);

  // Every region's remaining amounts are measured on the region current at set-up, as the rules were written for.
  const std::vector<Slot*>& currentSlots = _slotContainer->GetCurrentRegionSlots();
  for (const Region& region : _levelModel->regions) {
    TypeToInfo& infos = _regionToTypeGenerationInfos[&region];
    for (const ItemGenerationInfo& info : region.itemsGenerationInfo) infos[info.itemType] = info;
    std::vector<Slot*> regionSlots;
    regionSlots.reserve(region.slotsCoord.size());
    for (Int2 coord : region.slotsCoord) regionSlots.push_back((*_slotContainer)[coord]);
    // Indexing creates the entry even for a region without rules, so the limit checks find every
    // listed region.
    TypeToAmount& current = _regionToItemsCurrentAmount[&region];
    CountTrackedItems(regionSlots, current);
    TypeToAmount& remaining = _regionToItemRemainingAmount[&region];
    for (const ItemGenerationInfo& info : region.itemsGenerationInfo)
      remaining[info.itemType] = GetTotalAmount(info, currentSlots) - ValueOf(current, info.itemType);
  }
}

// Room under either limit is enough: a region at 2 of 2 still passes when the level stands at 3 of
// 5.
bool SpecialItemTracker::NotReachedMaxConcurrentLimit(ItemType type) const {
  auto regionInfos = _regionToTypeGenerationInfos.find(_currentRegion);
  auto regionCurrent = _regionToItemsCurrentAmount.find(_currentRegion);
  if (regionInfos != _regionToTypeGenerationInfos.end() && regionCurrent != _regionToItemsCurrentAmount.end() &&
      ValueOf(regionCurrent->second, type) < InfoOf(regionInfos->second, type).maximumConcurrent)
    return true;
  return ValueOf(_itemsCurrentAmount, type) < InfoOf(_typeGenerationInfos, type).maximumConcurrent;
}

// Uses the same either-or as the concurrent limit: the level's remainder is asked when the region
// has none left.
bool SpecialItemTracker::NotReachedTotalLimit(ItemType type) const {
  auto regionRemaining = _regionToItemRemainingAmount.find(_currentRegion);
  if (regionRemaining != _regionToItemRemainingAmount.end() && ValueOf(regionRemaining->second, type) >= 1)
    return true;
  return ValueOf(_itemRemainingAmount, type) > 0;
}

bool SpecialItemTracker::DoesItemTypeNeedGeneration(ItemType type) const {
  return NotReachedMaxConcurrentLimit(type) && NotReachedTotalLimit(type);
}

void SpecialItemTracker::TryIncrementItemAmount(ItemType type) {
  // The set is empty until set-up, so nothing is booked before a region is known.
  if (!_typesToTrack.contains(type)) return;
  ++_itemsCurrentAmount[type];
  --_itemRemainingAmount[type];
  ++_regionToItemsCurrentAmount[_currentRegion][type];
  // A kind the region has no rule for starts at 0 here and goes to -1, which the total check reads
  // as nothing left.
  --_regionToItemRemainingAmount[_currentRegion][type];
}

void SpecialItemTracker::UpdateRemovals(const std::vector<std::shared_ptr<Item>>& destroyedItems) {
  for (const auto& item : destroyedItems) {
    const ItemType type = item->Model()->parentItemType;
    if (!_typesToTrack.contains(type)) continue;
    // Only the current counts fall. With 2 on the board and 4 remaining, one removal gives 1 and
    // still 4: it makes room under the concurrent limit but does not refund the total.
    --_itemsCurrentAmount[type];
    --_regionToItemsCurrentAmount[_currentRegion][type];
  }
}

std::int32_t SpecialItemTracker::GetInitialItemAmount(ItemType itemType) const {
  return InfoOf(_typeGenerationInfos, itemType).initial;
}

}  // namespace tilvane::board
