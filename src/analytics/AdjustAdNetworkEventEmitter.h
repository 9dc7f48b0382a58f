// Adjust's advert events.
#pragma once
#include "analytics/RecordedAdNetworkEventEmitter.h"

namespace tilvane::analytics {

class AdjustAdNetworkEventEmitter final : public RecordedAdNetworkEventEmitter {
 public:
  AdjustAdNetworkEventEmitter() : RecordedAdNetworkEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
