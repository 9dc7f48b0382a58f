/*
 * Counts a composite piece by its master's stack, so that its parts share one place in the group.
 */
#include "board/systems/HitGroup.h"

#include "board/model/entities/ItemStack.h"

namespace tilvane::board {

ItemStack* HitGroup::OwnerItemStackOf(ItemStack& itemStack, const Item& top) {
  const CompositionData& composition = top.Composition();
  if (!composition.IsSlave) return &itemStack;
  const std::shared_ptr<Item> master = composition.Master.lock();
  ItemStack* masterStack = master ? master->Parent() : nullptr;
  // Falls back to the slave's own stack when the master is gone or has no parent, so the piece is
  // still counted.
  return masterStack ? masterStack : &itemStack;
}

bool HitGroup::TryAddEntityOf(ItemStack& itemStack, const Item& top) {
  // Counted in either way.
  const bool isNew = _entityItemStacks.insert(OwnerItemStackOf(itemStack, top)).second;
  return isNew || top.Model()->acceptsMultipleHitPerHitGroup;
}

}  // namespace tilvane::board
