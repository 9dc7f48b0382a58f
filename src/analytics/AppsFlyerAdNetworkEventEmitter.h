// AppsFlyer's advert events.
#pragma once
#include "analytics/RecordedAdNetworkEventEmitter.h"

namespace tilvane::analytics {

class AppsFlyerAdNetworkEventEmitter final : public RecordedAdNetworkEventEmitter {
 public:
  AppsFlyerAdNetworkEventEmitter() : RecordedAdNetworkEventEmitter("AppsFlyer") {}
};

}  // namespace tilvane::analytics
