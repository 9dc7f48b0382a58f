/*
 * Pass pieces enter the board once, at the first region change, and Update counts them as they are
 * destroyed. Placement settles on a single kind, while counting handles both. The totals go into
 * session data, whereas the destroyed items are read from frame data; Initialize fetches both and
 * must run before Update.
 */
#include "board/mechanics/SeasonPassItemSystem.h"

#include "app/services/CoreMetaData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/SpecialItemTracker.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void SeasonPassItemSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_seasonPassManager)(_rewardPassManager)(_randomSlotSelectionHandler)(_coreMetaData)(_specialItemTracker)(
      _entityCreationHandler)(_items);
}

bool SeasonPassItemSystem::IsSystemActiveInLevel() {
  const app::CoreLevelContext context = _coreMetaData->CoreLevelContext;
  return _seasonPassManager->IsEventActiveInContext(context) || _rewardPassManager->IsEventActiveInContext(context);
}

void SeasonPassItemSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _levelEndingData = &GetSessionData<LevelEndingData>();
}

void SeasonPassItemSystem::OnRegionChange(const Region*) {
  // The level's initial counts and the region's slots are known once the first region is announced.
  if (_initialItemsPlaced) return;
  // The flag is set before placing, so a level that ends up with no pieces, for want of a running
  // pass, a count or a model, is not tried again at the next region.
  _initialItemsPlaced = true;
  PlaceInitialItems();
}

void SeasonPassItemSystem::PlaceInitialItems() {
  // Only whether the event runs decides the kind; the level context was weighed by IsSystemActiveInLevel.
  ItemType type = ItemType::None;
  // When both passes run, the season pass wins and no reward pieces are placed.
  if (_seasonPassManager->IsEventActive())
    type = ItemType::SeasonPassItem;
  else if (_rewardPassManager->IsEventActive())
    type = ItemType::RewardPassItem;
  if (type == ItemType::None) return;
  const std::int32_t count = _specialItemTracker->GetInitialItemAmount(type);
  if (count <= 0) return;
  const ItemModel* model = _items->GetItemModelByType(type, 1, BeadColor::None);
  if (!model) {
    core::Log::Error("The catalogue has no pass piece: the level starts without one");
    return;
  }
  // Each piece is placed before the next stack is drawn, so the filter sees the stacks as the
  // earlier pieces left them. Drawing all the stacks beforehand could pick the same one twice.
  for (std::int32_t i = 0; i < count; ++i) {
    Slot* slot = _randomSlotSelectionHandler->ChooseOne([](Slot* candidate) {
      if (!candidate || !candidate->CurrentItemStack) return false;
      const ItemStack& stack = *candidate->CurrentItemStack;
      return !stack.HasAnyItemAddOn() && stack.AcceptsItemAddOn();
    });
    // A draw that finds no fitting stack is passed over without an error, so the level may start
    // with fewer pieces than its count.
    if (slot) _entityCreationHandler->CreateItemInItemStack(*model, *slot->CurrentItemStack);
  }
}

// Every destroyed pass piece counts, whatever destroyed it and whether or not it was placed here.
void SeasonPassItemSystem::Update(float) {
  for (const std::shared_ptr<Item>& item : _hitData->DestroyedItems) {
    if (!item) continue;
    if (item->Model()->itemType == ItemType::SeasonPassItem)
      ++_levelEndingData->NumberOfCollectedSeasonPassItems;
    else if (item->Model()->itemType == ItemType::RewardPassItem)
      ++_levelEndingData->NumberOfCollectedRewardPassItems;
  }
}

}  // namespace tilvane::board
