// Adjust's sponsoring events.
#pragma once
#include "analytics/RecordedSponsoringEventEmitter.h"

namespace tilvane::analytics {

class AdjustSponsoringEventEmitter final : public RecordedSponsoringEventEmitter {
 public:
  AdjustSponsoringEventEmitter() : RecordedSponsoringEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
