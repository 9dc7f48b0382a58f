// Grows chocolate cotton candy after moves that did not hit it; before growing, one single-layer piece
// thickens to two layers.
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

 protected:
  void CustomSpreadCottonCandy() override;
  SlotSet& GetCottonCandies() override;
};

}  // namespace tilvane::board
