// Board-wide flags of the level.
#pragma once
#include "board/model/core/IData.h"

namespace tilvane::board {

class BoardData final : public IData {
 public:
  // The input system ignores input while it is set; nothing sets it at present.
  bool ShouldForceStabilize = false;

  void Clear() override { ShouldForceStabilize = false; }
};

}  // namespace tilvane::board
