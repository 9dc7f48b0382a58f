// Rolls wool balls along their paths to their baskets. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class WoolSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Wool, ItemType::WoolBasket});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
