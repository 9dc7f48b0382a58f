// The view node of an item stack as the model sees it.
#pragma once
#include "board/model/data/Side.h"

namespace tilvane::board {

class IItemStackController {
 public:
  virtual ~IItemStackController() = default;
  // Forgets the stack; the view node then removes itself once it carries no item views.
  virtual void DisposeItemStack() = 0;
  // The stack landed after a fall in that direction (Null after a diagonal or portal move).
  virtual void PlayBounceAnimation(Side direction) { (void)direction; }
};

}  // namespace tilvane::board
