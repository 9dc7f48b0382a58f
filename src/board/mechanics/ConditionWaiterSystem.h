// Runs a mechanic's postponed action once its condition on the board holds. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ConditionWaiterSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
