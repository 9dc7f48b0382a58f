// GameAnalytics's tutorial events.
#pragma once
#include "analytics/RecordedTutorialEventEmitter.h"

namespace tilvane::analytics {

class GameAnalyticsTutorialEventEmitter final : public RecordedTutorialEventEmitter {
 public:
  GameAnalyticsTutorialEventEmitter() : RecordedTutorialEventEmitter("GameAnalytics") {}
};

}  // namespace tilvane::analytics
