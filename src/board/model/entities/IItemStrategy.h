// The behaviour object of an item kind.
#pragma once
#include "board/model/entities/IEntityStrategy.h"

namespace tilvane::board {

class Item;

class IItemStrategy : public IEntityStrategy {
 public:
  // Called when the item's view is set up for the item: subscribe to it, set up the kind's view details.
  virtual void OnSpawn(Item& item) = 0;
  // An effect while the item flies to its goal.
  virtual void PlayMoveEffect() = 0;
};

}  // namespace tilvane::board
