// GameAnalytics's level events.
#pragma once
#include "analytics/RecordedCoreGameEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsCoreProgressEventEmitter final : public RecordedCoreGameEventEmitter {
 public:
  GameAnalyticsCoreProgressEventEmitter() : RecordedCoreGameEventEmitter("GameAnalytics") {}
};

}  // namespace tilvane::analytics
