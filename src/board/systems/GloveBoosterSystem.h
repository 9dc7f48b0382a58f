// Swaps two pieces with the glove booster. Owned and driven by BoosterActivationSystem; never registered with the
// scheduler. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class GloveBoosterSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
