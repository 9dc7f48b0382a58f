// Adjust's events of the chain offer.
#pragma once
#include "analytics/RecordedChainOfferEventEmitter.h"

namespace tilvane::analytics {

class AdjustChainOfferEventEmitter final : public RecordedChainOfferEventEmitter {
 public:
  AdjustChainOfferEventEmitter() : RecordedChainOfferEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
