// Works out where each cell's items fall and moves them. Owned and driven by GravitySystem; never registered with the
// scheduler. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class GravityEffectSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
