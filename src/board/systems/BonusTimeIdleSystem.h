// The bonus time's resting state: nothing happens while it is current. Owned and driven by BonusTimeSystem;
// never registered with the scheduler.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BonusTimeIdleSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float) override {}
};

}  // namespace tilvane::board
