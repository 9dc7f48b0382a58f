// Adjust's events of the league tournament event.
#pragma once
#include "analytics/RecordedNLEventEmitter.h"

namespace tilvane::analytics {

class AdjustNLEventEmitter final : public RecordedNLEventEmitter {
 public:
  AdjustNLEventEmitter() : RecordedNLEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
