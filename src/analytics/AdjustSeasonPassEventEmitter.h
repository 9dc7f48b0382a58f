// Adjust's events of the season pass.
#pragma once
#include "analytics/RecordedSeasonPassEventEmitter.h"

namespace tilvane::analytics {

class AdjustSeasonPassEventEmitter final : public RecordedSeasonPassEventEmitter {
 public:
  AdjustSeasonPassEventEmitter() : RecordedSeasonPassEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
