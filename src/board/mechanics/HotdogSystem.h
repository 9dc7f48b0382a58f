// Collects hot dogs that reach their landing cells. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class HotdogSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Hotdog, ItemType::HotdogMaker});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
