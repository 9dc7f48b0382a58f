// Which advert networks serve which builds, cohorts, countries and stores, with their weights per stage. The
// server copy replaces this local default.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "app/config/AdNetworkConfig.h"
#include "app/config/BuildConfigs.h"
#include "app/config/CohortEntity.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// A probability of 0 or less keeps the network out of the stage.
struct RemoteAdNetworkStageConfig {
  int priority = 0;
  float probability = 0.0f;
};

TILVANE_JSON_RECORD(RemoteAdNetworkStageConfig) {
  f("priority", r.priority);
  f("probability", r.probability);
}

struct RemoteAdNetworkConfig {
  AdNetwork adNetwork = AdNetwork::None;
  bool isEnabled = false;
  bool isNativeBannerAdEnabled = false;
  std::string key;
  std::string unitId;
  int capacity = 0;
  bool forceCapacity = false;
  std::vector<RemoteAdNetworkStageConfig> stages;
  std::vector<std::string> allowedLocations;
  std::vector<std::string> blockedLocations;
  std::vector<Market> allowedMarkets;
  std::vector<Market> blockedMarkets;
};

TILVANE_JSON_RECORD(RemoteAdNetworkConfig) {
  f("adNetwork", r.adNetwork);
  f("isEnabled", r.isEnabled);
  f("isNativeBannerAdEnabled", r.isNativeBannerAdEnabled);
  f("key", r.key);
  f("unitId", r.unitId);
  f("capacity", r.capacity, json::Check::NonNegative);
  f("forceCapacity", r.forceCapacity);
  f("stages", r.stages);
  f("allowedLocations", r.allowedLocations);
  f("blockedLocations", r.blockedLocations);
  f("allowedMarkets", r.allowedMarkets);
  f("blockedMarkets", r.blockedMarkets);
}

// The build versions (versionCode) the row applies to, both inclusive.
struct RemoteAdNetworksConfigByCohort : CohortEntity {
  int minVersion = 0;
  int maxVersion = std::numeric_limits<int>::max();
  std::vector<int> stages;
  std::vector<RemoteAdNetworkConfig> adNetworks;
};

TILVANE_JSON_RECORD(RemoteAdNetworksConfigByCohort) {
  VisitCohortEntity(f, r);
  f("minVersion", r.minVersion);
  f("maxVersion", r.maxVersion);
  f("stages", r.stages);
  f("adNetworks", r.adNetworks);
}

struct RemoteAdNetworksConfig {
  std::vector<RemoteAdNetworksConfigByCohort> configs;
};

TILVANE_JSON_RECORD(RemoteAdNetworksConfig) {
  f("configs", r.configs);
}

}  // namespace tilvane::app
