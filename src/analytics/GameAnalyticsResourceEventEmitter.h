// GameAnalytics's resource events.
#pragma once
#include "analytics/RecordedResourceEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsResourceEventEmitter final : public RecordedResourceEventEmitter {
 public:
  GameAnalyticsResourceEventEmitter() : RecordedResourceEventEmitter("GameAnalytics") {}
};

}  // namespace tilvane::analytics
