// The bonus time's results of this board step.
#pragma once
#include <cstdint>

#include "board/model/core/IData.h"

namespace tilvane::board {

class BonusTimeData final : public IData {
 public:
  std::int32_t CalculatedScoringItems = 0;
  // Raised in the step in which the bonus time is over.
  bool IsBonusTimeEnded = false;

  void Clear() override {
    CalculatedScoringItems = 0;
    IsBonusTimeEnded = false;
  }
};

}  // namespace tilvane::board
