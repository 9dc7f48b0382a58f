// Asks the glove booster to swap two pieces; the booster system checks and runs it.
#pragma once
#include <memory>

#include "board/model/core/Command.h"
#include "board/model/data/Side.h"

namespace tilvane::board {

class ItemStack;

class GloveInputCommand : public Command {
 public:
  void Initialize() override;
  void Execute() override;

 private:
  std::shared_ptr<ItemStack> _itemStack;
  Side _direction = Side::Null;
};

}  // namespace tilvane::board
