// GameAnalytics's advert events.
#pragma once
#include "analytics/RecordedAdNetworkEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsAdEventEmitter final : public RecordedAdNetworkEventEmitter {
 public:
  GameAnalyticsAdEventEmitter() : RecordedAdNetworkEventEmitter("GameAnalytics") {}
};

}  // namespace tilvane::analytics
