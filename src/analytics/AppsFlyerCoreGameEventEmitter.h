// AppsFlyer's level events.
#pragma once
#include "analytics/RecordedCoreGameEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerCoreGameEventEmitter final : public RecordedCoreGameEventEmitter {
 public:
  AppsFlyerCoreGameEventEmitter() : RecordedCoreGameEventEmitter("AppsFlyer") {}
};

}  // namespace tilvane::analytics
