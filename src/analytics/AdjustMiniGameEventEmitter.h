// Adjust's mini-game events.
#pragma once
#include "analytics/RecordedMiniGameEventEmitter.h"

namespace tilvane::analytics {

class AdjustMiniGameEventEmitter final : public RecordedMiniGameEventEmitter {
 public:
  AdjustMiniGameEventEmitter() : RecordedMiniGameEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
