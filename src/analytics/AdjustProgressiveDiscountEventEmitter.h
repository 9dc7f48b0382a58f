// Adjust's events of the progressive discount.
#pragma once
#include "analytics/RecordedProgressiveDiscountEventEmitter.h"

namespace tilvane::analytics {

class AdjustProgressiveDiscountEventEmitter final : public RecordedProgressiveDiscountEventEmitter {
 public:
  AdjustProgressiveDiscountEventEmitter() : RecordedProgressiveDiscountEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
