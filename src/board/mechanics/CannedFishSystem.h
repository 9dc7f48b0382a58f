// Opens fish boxes and packs and frees the fish. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class CannedFishSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::CannedFish, ItemType::CannedFishPack, ItemType::CannedFishBox});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
