// Adjust's events of the parrot event.
#pragma once
#include "analytics/RecordedParrotEventEmitter.h"

namespace tilvane::analytics {

class AdjustParrotEventEmitter final : public RecordedParrotEventEmitter {
 public:
  AdjustParrotEventEmitter() : RecordedParrotEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
