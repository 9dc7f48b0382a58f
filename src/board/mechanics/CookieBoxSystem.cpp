/*
 * Replaces destroyed cookie boxes with flying cookies. Update reads the frame's destroyed items,
 * picks target cells through IsValidSlot and locks them; the presentation's callback later places
 * each cookie and frees its cell.
 */
#include "board/mechanics/CookieBoxSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void CookieBoxSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_cookiePresentationHandler)(_randomSlotSelectionHandler)(_entityCreationHandler)(_items);
}

void CookieBoxSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

bool CookieBoxSystem::IsValidSlot(const Slot& slot) {
  if (!slot.IsFullyFree()) return false;
  if (!slot.HasAnyItem()) return true;
  const ItemStack& stack = *slot.CurrentItemStack;
  // The bead must be replaceable, and a stack that already holds a cookie or a cookie box is
  // refused even if it has a bead.
  return stack.CanReplaceColoredItem() && stack.HasItemOfParentType({ItemType::Bead}) &&
         !stack.HasItemOfParentType({ItemType::Cookie, ItemType::CookieBox});
}

void CookieBoxSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems) {
    if (!destroyed || !destroyed->IsTypeOf({ItemType::CookieBox})) continue;
    const ItemModel* cookie = _items->GetItemModelByType(ItemType::Cookie, 1, BeadColor::None);
    if (!cookie) {
      core::Log::Error("The catalogue has no cookie: a destroyed cookie box throws none");
      continue;
    }
    const ItemStack* boxStack = destroyed->Parent();
    const Slot* boxSlot = boxStack ? boxStack->ParentSlot() : nullptr;
    // A box without a stack or cell still throws its cookies, which then start from the zero
    // position.
    const engine::Vector3 from = boxSlot ? engine::Vector3{boxSlot->Position.x, boxSlot->Position.y, 0.0f}
                                         : engine::Vector3{};
    for (Slot* slot : _randomSlotSelectionHandler->ChooseMultiple(CookiesPerBox, [](Slot* s) { return IsValidSlot(*s); })) {
      // Locked before the flight is requested, since IsValidSlot accepts only fully free cells.
      slot->FullyLock(LockCause::CookieBox);
      _cookiePresentationHandler->CreateCookie(*slot, from, [this, slot, cookie] {
        // The cookie is placed before the lock is lifted; the other way round, the cell would be
        // open while still without its cookie. The callback uses this system, the slot and the
        // model, so all three must outlive the flight.
        _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(*slot, *cookie);
        slot->FullyUnlock();
      });
    }
  }
}

}  // namespace tilvane::board
