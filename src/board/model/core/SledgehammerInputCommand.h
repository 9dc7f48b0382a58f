// Aims the sledgehammer booster at a cell that holds a piece; an empty cell records nothing.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class Slot;

class SledgehammerInputCommand : public Command {
 public:
  void Initialize() override;
  void Execute() override;

 private:
  Slot* _slot = nullptr;
};

}  // namespace tilvane::board
