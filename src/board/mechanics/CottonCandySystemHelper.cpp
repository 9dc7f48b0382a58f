/*
 * Decides whether a cell may take cotton candy and swaps what the cell holds for a one-layer piece
 * of it. The checks change nothing, and CreateCottonCandy does not repeat them, so a caller has to
 * ask first. The cell of a new piece goes into one of two sets in the session's MechanicsData,
 * chosen by kind, and the spreading systems work from there.
 */
#include "board/mechanics/CottonCandySystemHelper.h"

#include <algorithm>

#include "board/model/core/MechanicsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Log.h"

namespace tilvane::board {

namespace {
// A stack that is still attached but depleted counts as no item.
bool HoldsItem(const Slot& slot) { return slot.CurrentItemStack && !slot.CurrentItemStack->IsDepleted(); }
bool HoldsType(const Slot& slot, ItemType itemType) {
  return slot.CurrentItemStack && slot.CurrentItemStack->HasItemOfType(itemType);
}
}  // namespace

void CottonCandySystemHelper::Inject(di::Injector& in) {
  in(_entityCreationHandler)(_slotContainer)(_sessionDataContainer)(_items);
}

MechanicsData& CottonCandySystemHelper::Data() const { return _sessionDataContainer->GetData<MechanicsData>(); }

bool CottonCandySystemHelper::CanCoverByCottonCandy(const Slot& slot) {
  if (!slot.IsFullyFree()) return false;
  if (slot.CurrentItemStack)
    for (const auto& item : slot.CurrentItemStack->Items())
      if (item && !item->Model()->canCoverByCottonCandy) return false;
  for (const auto& tile : slot.Tiles())
    if (tile && !tile->Model()->canCoverByCottonCandy) return false;
  return true;
}

bool CottonCandySystemHelper::CanForceCoverByCottonCandy(const Slot& slot) {
  // An empty cell passes here, yet IsValidSlotForForceCottonCandyCoverage still refuses it through
  // HoldsItem.
  if (!slot.CurrentItemStack) return true;
  const auto& items = slot.CurrentItemStack->Items();
  return std::all_of(items.begin(), items.end(),
                     [](const auto& item) { return !item || item->Model()->canForceCoverByCottonCandy; });
}

bool CottonCandySystemHelper::IsValidSlotForCottonCandyCoverage(const Slot& slot, ItemType itemType) const {
  return HoldsItem(slot) && !HoldsType(slot, itemType) && CanCoverByCottonCandy(slot) &&
         _slotContainer->IsInRegionRange(&slot);
}

bool CottonCandySystemHelper::IsValidSlotForForceCottonCandyCoverage(const Slot& slot, ItemType itemType) const {
  return HoldsItem(slot) && !HoldsType(slot, itemType) && CanForceCoverByCottonCandy(slot) &&
         _slotContainer->IsInRegionRange(&slot);
}

// Unlike the two checks above, this one does not ask for a live item, so a cone can also cover an
// empty cell.
bool CottonCandySystemHelper::IsValidSlotForCottonCandyConeCoverage(const Slot& slot, ItemType itemType) const {
  return !HoldsType(slot, itemType) && CanCoverByCottonCandy(slot) && _slotContainer->IsInRegionRange(&slot);
}

void CottonCandySystemHelper::CreateCottonCandy(Slot& targetSlot, ItemType itemType) {
  // The model is looked up before anything is destroyed, so a failed lookup leaves the cell as it
  // was.
  const ItemModel* model = _items->GetItemModelByType(itemType, 1, BeadColor::None);
  if (!model) {
    core::Log::Error("The catalogue has no one-layer cotton candy of the kind asked for: nothing grows");
    return;
  }
  // The local shared pointer keeps the stack alive even if the cell lets go of it while its items
  // are destroyed.
  if (std::shared_ptr<ItemStack> stack = targetSlot.CurrentItemStack) {
    // This is a copy, because destroying an item may change the stack's own list during the walk.
    const auto items = stack->Items();
    for (const auto& item : items)
      if (item) _entityCreationHandler->DestroyItemInItemStack(item.get(), *stack);
    // Destroying the items may already have destroyed the stack, hence the check before doing it
    // here.
    if (!stack->IsDestroyed()) stack->Destroy();
  }
  const ItemModel* models[] = {model};
  _entityCreationHandler->CreateItemStackForSlot(targetSlot, models);
  MechanicsData& data = Data();
  (itemType == ItemType::ChocolateCottonCandy ? data.ChocolateCottonCandySlots : data.CottonCandySlots).insert(&targetSlot);
}

void CottonCandySystemHelper::PlayMakerActionAnimation(const Item& targetMaker) {
  EntityFacade* facade = targetMaker.GetEntityFacade();
  IEntitySpineAnimationController* player = facade ? facade->entitySpineAnimationController : nullptr;
  if (!player) return;
  player->TryPlay("action", {}, false, 0);
  player->AddToPlayList("idle_1", {}, true, 0);
}

}  // namespace tilvane::board
