// Places and collects the pass events' pieces. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class SeasonPassItemSystem : public GameplaySystem {
 public:
  // Only while the season pass or the reward pass live event runs in the level's context. The live events do not reach
  // the board yet, so no such event runs.
  bool IsSystemActiveInLevel() override { return false; }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
