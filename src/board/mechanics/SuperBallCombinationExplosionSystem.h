// Fires the super rainbow ball of the super-ball live event. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class SuperBallCombinationExplosionSystem : public GameplaySystem {
 public:
  // Only while the super ball live event runs in the level's context. The live events do not reach the
  // board yet, so no such event runs.
  bool IsSystemActiveInLevel() override { return false; }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
