// Settles the level's result and runs the pre-win sequence. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class LevelEndingSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float) override {}
};

}  // namespace tilvane::board
