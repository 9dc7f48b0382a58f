/*
 * Splits the flower pots of a region into two groups by skin and clears a whole group at once.
 * Pots with layers to lose are pending, and a hit that finds one at its last layer takes it off
 * that list. When the list is empty, every pot in the group's backup list that is still on the
 * board is hit.
 */
#include "board/mechanics/FlowerPotSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {
namespace {

const std::string& SkinOf(const Item& pot) {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::string none;
  return pot.Model() ? pot.Model()->skin : none;
}

}  // namespace

void FlowerPotSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_mechanicHitActivationSystem)(_flowerPotPresentationHandler);
}

void FlowerPotSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void FlowerPotSystem::OnBoardCreationComplete() {
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (slot->CurrentItemStack && slot->CurrentItemStack->HasItemOfType(ItemType::FlowerPot))
      _flowerPotPresentationHandler->SetupItemBackground(*slot);
}

void FlowerPotSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  _flowerPotsA.clear();
  _flowerPotsB.clear();
  _flowerPotsABackup.clear();
  _flowerPotsBBackup.clear();
  _firstSkin.clear();
  for (Slot* slot : *Slots) {
    if (!slot->CurrentItemStack) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items()) {
      if (!item->IsTypeOf({ItemType::FlowerPot})) continue;
      // The first pot's skin defines group A and has to be set before the two calls below, which
      // compare against it. Any other skin falls into group B.
      if (_firstSkin.empty()) _firstSkin = SkinOf(*item);
      // A pot that starts at layer 1 is not waited for, but it is still cleared with its group.
      if (item->Layer() >= 2) PendingPotsOf(*item).push_back(item.get());
      // The backup list owns its pots, which keeps the raw pointers in the pending list valid.
      BackupPotsOf(*item).push_back(item);
    }
  }
}

std::vector<const Item*>& FlowerPotSystem::PendingPotsOf(const Item& pot) {
  return SkinOf(pot) == _firstSkin ? _flowerPotsA : _flowerPotsB;
}

std::vector<std::shared_ptr<Item>>& FlowerPotSystem::BackupPotsOf(const Item& pot) {
  return SkinOf(pot) == _firstSkin ? _flowerPotsABackup : _flowerPotsBBackup;
}

void FlowerPotSystem::Update(float) {
  // Only a write of the hit record can give it work.
  if (_hitData->ItemsStartedBeingHit.empty()) return SleepUntilChanged(_hitData->Writes());
  ClearHitPots();
}

void FlowerPotSystem::ClearHitPots() {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !hit->Item->IsTypeOf({ItemType::FlowerPot}) || hit->Item->Layer() > 1) continue;
    std::vector<const Item*>& pending = PendingPotsOf(*hit->Item);
    // With two pending pots, the first to be hit at layer 1 leaves one entry and nothing happens;
    // the second empties the list and both are cleared.
    std::erase(pending, hit->Item.get());
    if (!pending.empty()) continue;
    std::vector<std::shared_ptr<Item>>& backup = BackupPotsOf(*hit->Item);
    for (const std::shared_ptr<Item>& pot : backup) {
      ItemStack* stack = pot->Parent();
      // A pot taken off the board by other means has nothing left to clear.
      if (!stack || !stack->ParentSlot()) continue;
      _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
      _flowerPotPresentationHandler->DestroyItemBackground(*pot);
    }
    // Further hits on the group find the pending list empty as well, and the emptied backup keeps
    // them from clearing it again.
    backup.clear();
  }
}

}  // namespace tilvane::board
