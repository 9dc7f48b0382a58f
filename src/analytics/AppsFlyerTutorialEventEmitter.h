// AppsFlyer's tutorial events.
#pragma once
#include "analytics/RecordedTutorialEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerTutorialEventEmitter final : public RecordedTutorialEventEmitter {
 public:
  AppsFlyerTutorialEventEmitter() : RecordedTutorialEventEmitter("AppsFlyer") {}
};

}  // namespace tilvane::analytics
