// Grows cotton candy after moves that did not hit it, from its pieces and from cotton-candy makers.
#pragma once
#include "board/mechanics/CottonCandyBaseSystem.h"
#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/MechanicsData.h"
#include "board/model/core/SystemActivationHelper.h"

namespace tilvane::board {

class CottonCandySystem : public CottonCandyBaseSystem {
 public:
  ItemType GetItemType() override { return ItemType::CottonCandy; }
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem(
        {ItemType::CottonCandy, ItemType::CottonCandyMaker, ItemType::CottonCandyCone});
  }

 protected:
  SlotSet& GetCottonCandies() override { return Helper()->Data().CottonCandySlots; }
};

}  // namespace tilvane::board
