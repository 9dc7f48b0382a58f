// The advert zones' configuration: per zone, per cohort, segments of players by purchase total and level,
// each with the limits and the reward of the zone's adverts.
#pragma once
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/services/TimeStruct.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"
#include "storage/RecordText.h"
#include "storage/ShopItemFields.h"

namespace tilvane::storage {

// Lists the fields of TimeStruct from outside the type, so that a segment's interRequestTime can
// be visited as a nested record. It stands ahead of the configuration types because it must be
// declared before anything uses it for TimeStruct.
template <>
struct RecordFields<app::TimeStruct> {
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("Year", self.Year);
    field("Month", self.Month);
    field("Day", self.Day);
    field("Hour", self.Hour);
    field("Minute", self.Minute);
    field("Second", self.Second);
  }
};

}  // namespace tilvane::storage

namespace tilvane::economy {

// The segment holds players whose purchase total and current level lie in its inclusive ranges.
struct AdZoneSegmentConfig {
  // By the inclusive ranges, bounds left at their default 0 admit only a purchase total of 0 and a
  // level of 0, so a segment meant for more players has to set its upper bounds.
  int maxPurchase = 0;
  int minPurchase = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int unlockLevel = 0;
  app::ShopItem reward;
  int maxCoin = 0;
  int maxShowCountInDayPrimary = 0;
  int maxShowCountInDayAlternative = 0;
  app::TimeStruct interRequestTime;
  // The threshold of the zone's own condition (a lose count, a lose-popup count or a probability).
  float customParameter = 0.0f;

  // Self is a template parameter so that one list serves both const and mutable objects. The
  // visitor sees only what is listed here: a new member has to be added by hand, and a changed
  // name text changes the field's name for every visitor.
  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("maxPurchase", self.maxPurchase);
    field("minPurchase", self.minPurchase);
    field("minLevel", self.minLevel);
    field("maxLevel", self.maxLevel);
    field("unlockLevel", self.unlockLevel);
    field("reward", self.reward);
    field("maxCoin", self.maxCoin);
    field("maxShowCountInDayPrimary", self.maxShowCountInDayPrimary);
    field("maxShowCountInDayAlternative", self.maxShowCountInDayAlternative);
    field("interRequestTime", self.interRequestTime);
    field("customParameter", self.customParameter);
  }
};

// One cohort's segments for a zone. The segments are kept as a list, so their order is preserved
// when the record is visited.
struct AdZoneCohortConfig {
  std::string cohort;
  bool useInDefaultCohort = false;
  std::vector<AdZoneSegmentConfig> adZoneSegmentConfigs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("cohort", self.cohort);
    field("useInDefaultCohort", self.useInDefaultCohort);
    field("adZoneSegmentConfigs", self.adZoneSegmentConfigs);
  }
};

// Pairs one network with its identifiers for both platforms; a zone holds a list of these, so it
// can name several networks.
struct AdZoneId {
  std::string androidId;
  std::string iosId;
  storage::AdNetwork adNetwork = storage::AdNetwork::None;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("androidId", self.androidId);
    field("iosId", self.iosId);
    field("adNetwork", self.adNetwork);
  }
};

struct AdZoneScenario {
  std::string adScenarioName;
  int adScenarioNumber = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("adScenarioName", self.adScenarioName);
    field("adScenarioNumber", self.adScenarioNumber);
  }
};

// Ties a zone to its network identifiers, its scenario and its limits. The limits nest from cohort
// to segment: two cohorts with three segments each give six independent sets of limits and
// rewards.
struct AdZoneConfig {
  storage::AdZone adZone = storage::AdZone::None;
  std::vector<AdZoneId> adZoneIds;
  AdZoneScenario adZoneScenario;
  std::vector<AdZoneCohortConfig> adZoneCohortsConfig;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("adZone", self.adZone);
    field("adZoneIds", self.adZoneIds);
    field("adZoneScenario", self.adZoneScenario);
    field("adZoneCohortsConfig", self.adZoneCohortsConfig);
  }
};

// The root of the configuration. The two timeouts stand here and not in the zones, so one pair
// covers the whole set; both are 0 until set.
struct AdNetworkConfig {
  std::vector<AdZoneConfig> adZoneConfigs;
  float adRequestTimeout = 0.0f;
  float adShowTimeout = 0.0f;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("adZoneConfigs", self.adZoneConfigs);
    field("adRequestTimeout", self.adRequestTimeout);
    field("adShowTimeout", self.adShowTimeout);
  }
};

}  // namespace tilvane::economy
