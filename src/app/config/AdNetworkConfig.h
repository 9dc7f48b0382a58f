// Advert zones with their placements and per-cohort segments, and where the remote network configuration lives.
// Served by type.
#pragma once
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// The values run without gaps, and the range at the end of the file repeats the first and last, 0
// and 9. A new zone 10 needs that range raised too.
enum class AdZone { None = 0, FreeLife = 1, FreeRainbow = 2, FreeGem = 3, ExtraMove = 4, PreLevelExtraMove = 5, ExtraGem = 6, LuckyWheel = 7, TaskListRewarded = 8, TaskListNativeBanner = 9 };

enum class AdNetwork { None = 0, Tapsell = 1, AdMob = 2, Adivery = 3, Chartboost = 4, DummyNetwork = 5, ApplovinMax = 6, Edge = 7, Sponsoring = 8 };

// One network's ids for a zone, one for each platform.
struct AdZoneId {
  std::string androidId;
  std::string iosId;
  AdNetwork adNetwork = AdNetwork::None;
};

// The quoted keys are the file's format. A member can be renamed freely, but a changed key no
// longer matches existing files.
TILVANE_JSON_RECORD(AdZoneId) {
  f("androidId", r.androidId);
  f("iosId", r.iosId);
  f("adNetwork", r.adNetwork);
}

struct AdZoneScenario {
  std::string adScenarioName;
  int adScenarioNumber = 0;
};

TILVANE_JSON_RECORD(AdZoneScenario) {
  f("adScenarioName", r.adScenarioName);
  f("adScenarioNumber", r.adScenarioNumber);
}

// The ranges are inclusive.
struct AdZoneSegmentConfig {
  // The defaults form a range too: 0 to 0 takes in just 0. With minLevel 10 and maxLevel 20,
  // levels 10 and 20 both belong.
  int maxPurchase = 0;
  int minPurchase = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int unlockLevel = 0;
  ShopItem reward;
  int maxCoin = 0;
  int maxShowCountInDayPrimary = 0;
  int maxShowCountInDayAlternative = 0;
  TimeStruct interRequestTime;
  float customParameter = 0.0f;
};

// The sign check covers the unlock level, the coin limit and the daily counts; zero passes it. The
// purchase and level bounds are read without it.
TILVANE_JSON_RECORD(AdZoneSegmentConfig) {
  f("maxPurchase", r.maxPurchase);
  f("minPurchase", r.minPurchase);
  f("minLevel", r.minLevel);
  f("maxLevel", r.maxLevel);
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("reward", r.reward);
  f("maxCoin", r.maxCoin, json::Check::NonNegative);
  f("maxShowCountInDayPrimary", r.maxShowCountInDayPrimary, json::Check::NonNegative);
  f("maxShowCountInDayAlternative", r.maxShowCountInDayAlternative, json::Check::NonNegative);
  f("interRequestTime", r.interRequestTime);
  f("customParameter", r.customParameter);
}

struct AdZoneCohortConfig : CohortEntity {
  std::vector<AdZoneSegmentConfig> adZoneSegmentConfigs;
};

TILVANE_JSON_RECORD(AdZoneCohortConfig) {
  // The record visits only what is listed here, so without this call the cohort part would be left
  // out.
  VisitCohortEntity(f, r);
  f("adZoneSegmentConfigs", r.adZoneSegmentConfigs);
}

// A zone splits into cohorts and each cohort into segments, while ids and scenario hold for the
// whole zone.
struct AdZoneConfig {
  AdZone adZone = AdZone::None;
  std::vector<AdZoneId> adZoneIds;
  AdZoneScenario adZoneScenario;
  std::vector<AdZoneCohortConfig> adZoneCohortsConfig;
};

TILVANE_JSON_RECORD(AdZoneConfig) {
  f("adZone", r.adZone);
  f("adZoneIds", r.adZoneIds);
  f("adZoneScenario", r.adZoneScenario);
  f("adZoneCohortsConfig", r.adZoneCohortsConfig);
}

// The network keys are settings of the build, never part of this record's file.
struct AdNetworkConfig {
  std::vector<AdZoneConfig> adZoneConfigs;
  float adRequestTimeout = 10.0f;
  float adShowTimeout = 5.0f;
  std::string applovinMaxKey;
  std::string applovinAdUnitId;
  std::string adiveryKey;
  std::string adiveryAdUnitId;
  std::string remoteConfigCollection;
  std::string remoteConfigKey;
};

TILVANE_JSON_RECORD(AdNetworkConfig) {
  f("adZoneConfigs", r.adZoneConfigs);
  f("adRequestTimeout", r.adRequestTimeout, json::Check::NonNegative);
  f("adShowTimeout", r.adShowTimeout, json::Check::NonNegative);
  f("applovinMaxKey", r.applovinMaxKey);
  f("applovinAdUnitId", r.applovinAdUnitId);
  f("adiveryKey", r.adiveryKey);
  f("adiveryAdUnitId", r.adiveryAdUnitId);
  f("remoteConfigCollection", r.remoteConfigCollection);
  f("remoteConfigKey", r.remoteConfigKey);
}

}  // namespace tilvane::app

// Outside the namespace, so the types are named in full. The bounds are the first and last
// enumerators: None is 0 in both enums, TaskListNativeBanner is 9 and Sponsoring is 8.
TILVANE_JSON_ENUM_RANGE(tilvane::app::AdZone, 0, 9)
TILVANE_JSON_ENUM_RANGE(tilvane::app::AdNetwork, 0, 8)
