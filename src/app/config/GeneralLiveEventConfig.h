// The base of the second-generation live events' configurations.
#pragma once
#include "app/config/LiveEventModulesConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The base of event configurations.
struct LiveEventConfig {
};

TILVANE_JSON_RECORD(LiveEventConfig) {
}

struct GeneralLiveEventConfig : LiveEventConfig {
  bool isOnlineOnly = false;
  LiveEventModulesConfig modules;
};

TILVANE_JSON_RECORD(GeneralLiveEventConfig) {
  VisitLiveEventConfig(f, r);
  f("isOnlineOnly", r.isOnlineOnly);
  f("modules", r.modules);
}

}  // namespace tilvane::app
