// Adjust's design events.
#pragma once
#include "analytics/RecordedDesignEventEmitter.h"

namespace tilvane::analytics {

class AdjustDesignEventEmitter final : public RecordedDesignEventEmitter {
 public:
  AdjustDesignEventEmitter() : RecordedDesignEventEmitter("Adjust") {}
};

}  // namespace tilvane::analytics
