// The board's goal check as a requested operation: the goals are checked as pieces are counted, so there
// is nothing left to do here and the callback is not run.
#pragma once
#include "board/systems/ISystem.h"

namespace tilvane::board {

class TargetCheckingSystem : public ISystem {
 public:
  void Operate(std::function<void()>) override {}
};

}  // namespace tilvane::board
