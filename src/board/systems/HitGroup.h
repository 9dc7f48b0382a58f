// The pieces one source of hits has already hit: a pattern, an explosion, or all requests of one queue in a
// frame. Within a group a piece is hit once, unless its model accepts several hits per group; a piece spread
// over several slots counts once, as the stack of its master part.
#pragma once
#include "board/model/data/InsertionOrderedSet.h"

namespace tilvane::board {

class Item;
class ItemStack;

class HitGroup {
 public:
  // Whether the stack may take a hit of the group, counting it in when it may. `top` is the stack's top piece
  // that takes hits (the stack is not empty).
  bool TryAddEntityOf(ItemStack& itemStack, const Item& top);
  void Clear() { _entityItemStacks.clear(); }

 private:
  // The stack itself, or, when its top piece is a slave part of a composite piece, the master's stack.
  static ItemStack* OwnerItemStackOf(ItemStack& itemStack, const Item& top);

  InsertionOrderedSet<ItemStack*> _entityItemStacks;
};

}  // namespace tilvane::board
