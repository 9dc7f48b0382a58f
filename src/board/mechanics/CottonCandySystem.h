// Grows cotton candy after moves that did not hit it. Its frame work arrives with its mechanic.
#pragma once
#include "board/mechanics/CottonCandyBaseSystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class CottonCandySystem : public CottonCandyBaseSystem {
 public:
  ItemType GetItemType() override { return ItemType::CottonCandy; }
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::CottonCandy, ItemType::CottonCandyMaker, ItemType::CottonCandyCone});
  }
};

}  // namespace tilvane::board
