// Adjust's events of the cat event.
#pragma once
#include "analytics/RecordedCatEventEmitter.h"

namespace tilvane::analytics {

class AdjustCatEventEmitter final : public RecordedCatEventEmitter {
 public:
  AdjustCatEventEmitter() : RecordedCatEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
