// Adjust's events of the lucky bet.
#pragma once
#include "analytics/RecordedLuckyBetEventEmitter.h"

namespace tilvane::analytics {

class AdjustLuckyBetEventEmitter final : public RecordedLuckyBetEventEmitter {
 public:
  AdjustLuckyBetEventEmitter() : RecordedLuckyBetEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
