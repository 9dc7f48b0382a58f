// Applies the step's hits to items, tiles and attachments. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class HitApplyingSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
