// Watches whether the board has come to rest and for how long. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class StabilizationDetectionSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
