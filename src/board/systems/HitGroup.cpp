#include "board/systems/HitGroup.h"

#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

ItemStack* HitGroup::OwnerItemStackOf(ItemStack& itemStack) {
  if (itemStack.IsDepleted()) return &itemStack;
  const CompositionData composition = itemStack.TopNonAddOn()->CompositionData();
  if (!composition.IsSlave) return &itemStack;
  const std::shared_ptr<Item> master = composition.Master.lock();
  ItemStack* masterStack = master ? master->Parent() : nullptr;
  return masterStack ? masterStack : &itemStack;
}

bool HitGroup::IsNewEntity(ItemStack& itemStack) const {
  if (!itemStack.IsDepleted() && itemStack.TopNonAddOn()->Model()->acceptsMultipleHitPerHitGroup) return true;
  return !_entityItemStacks.contains(OwnerItemStackOf(itemStack));
}

void HitGroup::AddEntityOf(ItemStack& itemStack) { _entityItemStacks.insert(OwnerItemStackOf(itemStack)); }

bool HitGroup::TryAddEntityOf(ItemStack& itemStack) {
  const bool takesSeveral =
      !itemStack.IsDepleted() && itemStack.TopNonAddOn()->Model()->acceptsMultipleHitPerHitGroup;
  const bool isNew = _entityItemStacks.insert(OwnerItemStackOf(itemStack)).second;
  return takesSeveral || isNew;
}

}  // namespace tilvane::board
