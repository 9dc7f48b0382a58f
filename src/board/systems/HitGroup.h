// The pieces one source of hits has already hit: a pattern, an explosion, or all requests of one queue in a
// frame. Within a group a piece is hit once, unless its model accepts several hits per group; a piece spread
// over several slots counts once, as the stack of its master part.
#pragma once
#include "board/model/data/InsertionOrderedSet.h"

namespace tilvane::board {

class ItemStack;

class HitGroup {
 public:
  // The stack itself, or, when its top piece is a slave part of a composite piece, the master's stack.
  static ItemStack* OwnerItemStackOf(ItemStack& itemStack);
  bool IsNewEntity(ItemStack& itemStack) const;
  void AddEntityOf(ItemStack& itemStack);
  // IsNewEntity, and AddEntityOf when it is: the owner is worked out once.
  bool TryAddEntityOf(ItemStack& itemStack);
  void Clear() { _entityItemStacks.clear(); }

 private:
  InsertionOrderedSet<ItemStack*> _entityItemStacks;
};

}  // namespace tilvane::board
