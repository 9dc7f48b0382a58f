// Adjust's events of the rocket cannon.
#pragma once
#include "analytics/RecordedRocketCannonEventEmitter.h"

namespace tilvane::analytics {

class AdjustRocketCannonEventEmitter final : public RecordedRocketCannonEventEmitter {
 public:
  AdjustRocketCannonEventEmitter() : RecordedRocketCannonEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
