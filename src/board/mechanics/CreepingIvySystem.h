// Grows creeping ivy after moves that did not hit it. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class CreepingIvySystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
