/*
 * Runs the ice bombs' countdown and their explosions. The list of bombs is rebuilt from the board
 * at each region change and after each move; the update drops destroyed bombs, counts the rest
 * down if the player acted, then explodes those at zero. The secondary layer of the piece is the
 * counter.
 */
#include "board/mechanics/IceBombSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void IceBombSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_items);
}

void IceBombSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
}

void IceBombSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  CollectIceBombs();
}

// Finds the shared pointer that owns the stack's coloured piece, since the list needs weak
// references and the stack hands out that piece as a raw pointer.
void IceBombSystem::CollectIceBombs() {
  _iceBombs.clear();
  if (!Slots) return;
  for (Slot* slot : *Slots) {
    const auto& stack = slot->CurrentItemStack;
    if (!stack || !stack->HasItemOfParentType({ItemType::IceBomb})) continue;
    const Item* colored = stack->GetColoredItem();
    for (const std::shared_ptr<Item>& item : stack->Items())
      if (item.get() == colored) _iceBombs.push_back(item);
  }
}

// The order matters: destroyed bombs leave the list before the countdown, and explosions come
// after it. A bomb at 1 goes to 0 and explodes in the same call.
void IceBombSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems)
    if (destroyed && destroyed->IsParentTypeOf({ItemType::IceBomb}))
      std::erase_if(_iceBombs, [&destroyed](const std::weak_ptr<Item>& b) { return b.lock() == destroyed; });
  if (_userActionData->IsAnyActionDoneByUser()) _waitingForIceBombsAction = true;
  if (_waitingForIceBombsAction) {
    _waitingForIceBombsAction = false;
    for (const std::weak_ptr<Item>& held : _iceBombs)
      if (std::shared_ptr<Item> bomb = held.lock(); bomb && bomb->SecondaryLayer() > 0)
        bomb->SetSecondaryLayer(bomb->SecondaryLayer() - 1);
    // Collected after the countdown, so a bomb that appeared since the last collection loses
    // nothing for this move and starts with the next.
    CollectIceBombs();
  }
  ExplodeIceBombs();
}

void IceBombSystem::ExplodeIceBombs() {
  // The index moves on only past a bomb that is kept; an erase shifts the next bomb into the same
  // place. Expired entries are erased too.
  for (std::size_t i = 0; i < _iceBombs.size();) {
    std::shared_ptr<Item> bomb = _iceBombs[i].lock();
    if (bomb && bomb->SecondaryLayer() != 0) {
      ++i;
      continue;
    }
    _iceBombs.erase(_iceBombs.begin() + static_cast<std::ptrdiff_t>(i));
    ItemStack* stack = bomb ? bomb->Parent() : nullptr;
    Slot* slot = stack ? stack->ParentSlot() : nullptr;
    // The stack must still be the one its slot holds, otherwise the bomb has no cell to freeze
    // from.
    if (!bomb || !slot || !bomb->Model() || slot->CurrentItemStack.get() != stack) continue;
    const ItemModel* bead = _items->GetBeadItemByColor(bomb->Model()->color);
    if (bead) {
      _entityCreationHandler->ReplaceWithColoredItemInItemStack(*bead, *stack);
    } else {
      core::Log::Error("The catalogue has no bead for an ice bomb's colour: the bomb stays");
    }
    // Ice follows the replacement, so the top piece tested on the bomb's own cell is the new bead.
    PutIce(slot);
    for (const auto& [side, neighbour] : slot->AdjacentSlots) PutIce(neighbour);
  }
}

void IceBombSystem::PutIce(Slot* slot) {
  if (!slot || !slot->HasAnyItem() || !slot->IsFullyFree()) return;
  ItemStack& stack = *slot->CurrentItemStack;
  const Item* top = stack.Top();
  if (!top || !top->Model() || !top->Model()->acceptsIce) return;
  const ItemModel* ice = _items->GetItemModelByType(ItemType::Ice, 1, BeadColor::None);
  if (!ice) {
    core::Log::Error("The catalogue has no ice: an ice bomb freezes nothing");
    return;
  }
  _entityCreationHandler->CreateItemInItemStack(*ice, stack);
}

}  // namespace tilvane::board
