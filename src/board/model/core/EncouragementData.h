// What the encouragement system counts between two encouragements.
#pragma once
#include <cstdint>

#include "board/model/core/IData.h"

namespace tilvane::board {

class EncouragementData final : public IData {
 public:
  bool IsEncouragementShown = false;
  // Goal pieces and drop-down pieces collected since the last reset.
  std::int32_t CollectedTargets = 0;
  std::int32_t CollectedDropDowns = 0;

  void Clear() override {
    IsEncouragementShown = false;
    CollectedTargets = 0;
    CollectedDropDowns = 0;
  }
};

}  // namespace tilvane::board
