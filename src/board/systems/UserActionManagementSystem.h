// Counts the step's successful swaps and taps as moves. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class UserActionManagementSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
