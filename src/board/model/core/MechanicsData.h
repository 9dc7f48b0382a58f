// Cells covered by the spreading mechanics.
#pragma once
#include "board/model/core/IData.h"
#include "board/model/core/SlotSet.h"

namespace tilvane::board {

class MechanicsData final : public IData {
 public:
  SlotSet CottonCandySlots;
  SlotSet ChocolateCottonCandySlots;

  void Clear() override {
    CottonCandySlots.clear();
    ChocolateCottonCandySlots.clear();
  }
};

}  // namespace tilvane::board
