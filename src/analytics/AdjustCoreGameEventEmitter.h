// Adjust's level events.
#pragma once
#include "analytics/RecordedCoreGameEventEmitter.h"

namespace tilvane::analytics {

class AdjustCoreGameEventEmitter final : public RecordedCoreGameEventEmitter {
 public:
  AdjustCoreGameEventEmitter() : RecordedCoreGameEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
