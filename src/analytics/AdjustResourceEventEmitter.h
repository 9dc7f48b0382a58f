// Adjust's resource events.
#pragma once
#include "analytics/RecordedResourceEventEmitter.h"

namespace tilvane::analytics {

class AdjustResourceEventEmitter final : public RecordedResourceEventEmitter {
 public:
  AdjustResourceEventEmitter() : RecordedResourceEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
