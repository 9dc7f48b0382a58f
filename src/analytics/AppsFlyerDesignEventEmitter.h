// AppsFlyer's design events.
#pragma once
#include "analytics/RecordedDesignEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerDesignEventEmitter final : public RecordedDesignEventEmitter {
 public:
  AppsFlyerDesignEventEmitter() : RecordedDesignEventEmitter("AppsFlyer") {}
};

}  // namespace tilvane::analytics
