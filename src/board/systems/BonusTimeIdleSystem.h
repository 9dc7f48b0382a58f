// The bonus time's first state, before anything is placed. Owned and driven by BonusTimeSystem; never registered with
// the scheduler. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BonusTimeIdleSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
