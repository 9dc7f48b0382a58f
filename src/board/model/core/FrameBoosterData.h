// Booster targets written by the booster commands in this board step.
#pragma once
#include <memory>
#include <vector>

#include "board/model/core/HitRecords.h"
#include "board/model/core/IData.h"
#include "board/model/core/SwapRecords.h"

namespace tilvane::board {

class FrameBoosterData final : public IData {
 public:
  std::vector<Slot*> HammerTargets;
  std::vector<Slot*> SledgehammerTargets;
  std::vector<std::shared_ptr<RequestedSwapData>> GloveTargets;
  std::vector<std::shared_ptr<ExecutedSwapData>> ExecutedGloveSwaps;
  std::vector<DelayedSlotHitData> SlotsToHit;

  // Nothing to do in the steps without a booster, which are nearly all.
  void Clear() override {
    if (!HammerTargets.empty() || !SledgehammerTargets.empty() || !GloveTargets.empty() ||
        !ExecutedGloveSwaps.empty() || !SlotsToHit.empty())
      ClearFilled();
  }

 private:
  [[gnu::noinline]] void ClearFilled() {
    HammerTargets.clear();
    SledgehammerTargets.clear();
    GloveTargets.clear();
    ExecutedGloveSwaps.clear();
    SlotsToHit.clear();
  }
};

}  // namespace tilvane::board
