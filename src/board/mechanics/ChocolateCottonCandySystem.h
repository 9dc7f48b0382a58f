// Grows and thickens chocolate cotton candy after moves that did not hit it. Its frame work arrives with its mechanic.
#pragma once
#include "board/mechanics/CottonCandyBaseSystem.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class ChocolateCottonCandySystem : public CottonCandyBaseSystem {
 public:
  ItemType GetItemType() override { return ItemType::ChocolateCottonCandy; }
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::ChocolateCottonCandy});
  }
};

}  // namespace tilvane::board
