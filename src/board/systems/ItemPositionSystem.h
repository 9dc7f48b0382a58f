// Moves falling stacks towards their cells. Owned and driven by GravitySystem; never registered with the scheduler.
// Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ItemPositionSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
