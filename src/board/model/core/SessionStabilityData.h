// How long the board has been stable or unstable, for the stability handler.
#pragma once
#include <cstdint>

#include "board/model/core/IData.h"

namespace tilvane::board {

class SessionStabilityData final : public IData {
 public:
  // Asks the force-stabilizer system to stabilise the board; it clears the flag.
  bool ShouldForceStabilize = false;
  float StabilityTime = 0.0f;
  std::int32_t StabilityFrames = 0;
  float UnStabilityTime = 0.0f;
  std::int32_t UnStabilityFrames = 0;

  void Clear() override {
    ShouldForceStabilize = false;
    StabilityTime = 0.0f;
    StabilityFrames = 0;
    UnStabilityTime = 0.0f;
    UnStabilityFrames = 0;
  }
};

}  // namespace tilvane::board
