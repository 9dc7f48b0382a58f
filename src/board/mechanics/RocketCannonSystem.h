// Fires the rockets of the rocket-cannon live event. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class RocketCannonSystem : public GameplaySystem {
 public:
  // Only while the rocket cannon, with at least one rocket held, live event runs in the level's context. The live
  // events do not reach the board yet, so no such event runs.
  bool IsSystemActiveInLevel() override { return false; }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
