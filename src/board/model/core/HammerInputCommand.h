// Aims the hammer booster at one cell, empty or not.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class Slot;

class HammerInputCommand : public Command {
 public:
  void Initialize() override;
  void Execute() override;

 private:
  Slot* _slot = nullptr;
};

}  // namespace tilvane::board
