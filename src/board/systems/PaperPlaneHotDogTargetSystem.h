// Scores the cells on a hot dog's falling path for paper planes. Owned and driven by PaperPlaneTargetSystem; never
// registered with the scheduler. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class PaperPlaneHotDogTargetSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
