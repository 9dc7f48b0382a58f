// Asks to activate a tapped piece; only a stack that is there, not depleted and free is recorded.
#pragma once
#include <memory>

#include "board/model/core/Command.h"

namespace tilvane::board {

class ItemStack;

class TapInputCommand : public Command {
 public:
  void Initialize() override;
  void Execute() override;

 private:
  std::shared_ptr<ItemStack> _itemStack;
};

}  // namespace tilvane::board
