// Whether the board was stable at this step's check, and whether stacks changed for the hint search.
#pragma once
#include "board/model/core/IData.h"

namespace tilvane::board {

class FrameStabilityData final : public IData {
 public:
  bool IsBoardStableInLastCheck = false;
  // Set whenever pieces are created or changed; the hint search resets it once it has taken note, so it
  // carries over from step to step.
  bool HasChangesInItemStack = false;

  void Clear() override { IsBoardStableInLastCheck = false; }
};

}  // namespace tilvane::board
