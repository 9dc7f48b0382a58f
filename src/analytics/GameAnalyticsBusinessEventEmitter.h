// GameAnalytics's events of purchases.
#pragma once
#include "analytics/RecordedBusinessEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsBusinessEventEmitter final : public RecordedBusinessEventEmitter {
 public:
  GameAnalyticsBusinessEventEmitter() : RecordedBusinessEventEmitter("GameAnalytics") {}
};

}  // namespace tilvane::analytics
