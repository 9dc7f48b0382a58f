// Asks to swap the dragged stack with its neighbour in the swipe direction; the swap system checks and runs it.
#pragma once
#include <memory>

#include "board/model/core/Command.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class ItemStack;

class SwapInputCommand : public Command {
 public:
  void Initialize() override;
  void Execute() override;

 private:
  std::shared_ptr<ItemStack> _itemStack;
  Side _direction = Side::Null;
};

}  // namespace tilvane::board
