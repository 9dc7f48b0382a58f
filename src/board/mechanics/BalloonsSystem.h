// Links balloons to their neighbours and pops them together. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class BalloonsSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Balloon});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
