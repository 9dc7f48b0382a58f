// Adjust's events of purchases.
#pragma once
#include "analytics/RecordedBusinessEventEmitter.h"

namespace tilvane::analytics {

class AdjustMonetizationEventEmitter final : public RecordedBusinessEventEmitter {
 public:
  AdjustMonetizationEventEmitter() : RecordedBusinessEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
