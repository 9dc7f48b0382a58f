// Adjust's events of the medal race.
#pragma once
#include "analytics/RecordedMedalRaceEventEmitter.h"

namespace tilvane::analytics {

class AdjustMedalRaceEventEmitter final : public RecordedMedalRaceEventEmitter {
 public:
  AdjustMedalRaceEventEmitter() : RecordedMedalRaceEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
