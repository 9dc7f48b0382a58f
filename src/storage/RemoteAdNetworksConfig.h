// The advert networks' settings of the remote configuration, by cohort and build version, as the advert
// data keeps its last copy.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "storage/AdNetwork.h"

namespace tilvane::storage {

// A network's rank and weight in one stage of the advert sequence.
struct RemoteAdNetworkStageConfig {
  int priority = 0;
  float probability = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("priority", self.priority);
    field("probability", self.probability);
  }
};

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
  std::vector<app::Market> allowedMarkets;
  std::vector<app::Market> blockedMarkets;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("adNetwork", self.adNetwork);
    field("isEnabled", self.isEnabled);
    field("isNativeBannerAdEnabled", self.isNativeBannerAdEnabled);
    field("key", self.key);
    field("unitId", self.unitId);
    field("capacity", self.capacity);
    field("forceCapacity", self.forceCapacity);
    field("stages", self.stages);
    field("allowedLocations", self.allowedLocations);
    field("blockedLocations", self.blockedLocations);
    field("allowedMarkets", self.allowedMarkets);
    field("blockedMarkets", self.blockedMarkets);
  }
};

// One row per cohort and range of build versions; the first two fields are the row's cohort tag.
struct RemoteAdNetworksConfigByCohort {
  std::string cohort;
  bool useInDefaultCohort = false;
  int minVersion = 0;
  int maxVersion = std::numeric_limits<int>::max();
  std::vector<int> stages;  // adverts in each stage of the sequence
  std::vector<RemoteAdNetworkConfig> adNetworks;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("minVersion", self.minVersion);
    field("maxVersion", self.maxVersion);
    field("stages", self.stages);
    field("adNetworks", self.adNetworks);
  }
};

struct RemoteAdNetworksConfig {
  std::vector<RemoteAdNetworksConfigByCohort> configs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("configs", self.configs);
  }
};

}  // namespace tilvane::storage
