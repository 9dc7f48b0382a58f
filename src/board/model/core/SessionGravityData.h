// Cells the gravity systems keep closed for the whole level.
#pragma once
#include "board/model/core/IData.h"
#include "board/model/core/SlotSet.h"

namespace tilvane::board {

class SessionGravityData final : public IData {
 public:
  // Nothing may fall into these.
  SlotSet IncomingBlockedSlots;
  // Items may not slide from these to their primary or secondary diagonal.
  SlotSet PermanentPrimarySlantedSideFallBlockedSlots;
  SlotSet PermanentSecondarySlantedSideFallBlockedSlots;

  void Clear() override {}
};

}  // namespace tilvane::board
