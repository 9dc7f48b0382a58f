// Generates new items in the generator cells. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ItemGenerationSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
