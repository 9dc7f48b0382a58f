// Unrolls carpet rolls over the board. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class CarpetRollSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CarpetRoll});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
