// Counts ice bombs down and freezes the cells around a bomb that runs out. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class IceBombSystem : public GameplaySystem {
 public:
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::IceBomb, ItemType::PinkIceBomb, ItemType::CyanIceBomb, ItemType::YellowIceBomb,
         ItemType::GreenIceBomb, ItemType::RedIceBomb, ItemType::BlueIceBomb});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
