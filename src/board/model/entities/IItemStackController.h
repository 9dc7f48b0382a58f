// The view node of an item stack as the model sees it.
#pragma once

namespace tilvane::board {

class IItemStackController {
 public:
  virtual ~IItemStackController() = default;
  // Forgets the stack; the view node then removes itself once it carries no item views.
  virtual void DisposeItemStack() = 0;
};

}  // namespace tilvane::board
