// AppsFlyer's events of purchases.
#pragma once
#include "analytics/RecordedBusinessEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerBusinessEventEmitter final : public RecordedBusinessEventEmitter {
 public:
  AppsFlyerBusinessEventEmitter() : RecordedBusinessEventEmitter("AppsFlyer") {}
};

}  // namespace tilvane::analytics
