// The personal offers served from server storage, and the asset that holds their authored form.
#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/config/CohortEntity.h"
#include "app/config/LocalizedFields.h"
#include "app/config/OfferPlacementInfo.h"
#include "app/config/OfferType.h"
#include "app/config/OffersConfig.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Times are Unix seconds.
struct RemoteOfferPreconditions {
  std::int64_t startTime = 0;
  std::int64_t endTime = 0;
  int duration = 0;  // hours
  std::int64_t deadline = 0;
  int minVersion = 0;

  // Whether the offer may activate now (between start and end, both inclusive).
  bool IsInTimeWindow(std::int64_t nowUnixSeconds) const { return nowUnixSeconds >= startTime && nowUnixSeconds <= endTime; }

  // Hours the offer runs when it activates now: the smaller of duration and the whole hours left until the
  // deadline; none when that is less than one hour.
  std::optional<int> GetActiveHours(std::int64_t nowUnixSeconds) const {
    const std::int64_t hoursToDeadline = (deadline - nowUnixSeconds) / 3600;
    const std::int64_t hours = std::min<std::int64_t>(duration, hoursToDeadline);
    if (hours < 1) return std::nullopt;
    return static_cast<int>(hours);
  }
};

TILVANE_JSON_RECORD(RemoteOfferPreconditions) {
  f("startTime", r.startTime);
  f("endTime", r.endTime);
  f("duration", r.duration, json::Check::NonNegative);
  f("deadline", r.deadline);
  f("minVersion", r.minVersion);
}

struct RemoteOfferProperties {
  CohortEntity cohort;
  int forceDeactivateMaxNumber = 0;
  int number = 0;
  RemoteOfferPreconditions preconditions;
  bool forceSpecificPrefab = false;
  int forceSpecificPrefabIndex = 0;
};

TILVANE_JSON_RECORD(RemoteOfferProperties) {
  f("cohort", r.cohort);
  f("forceDeactivateMaxNumber", r.forceDeactivateMaxNumber);
  f("number", r.number);
  f("preconditions", r.preconditions);
  f("forceSpecificPrefab", r.forceSpecificPrefab);
  f("forceSpecificPrefabIndex", r.forceSpecificPrefabIndex);
}

struct RemoteOfferTitleConfig {
  UIPlacement placement = UIPlacement::None;
  std::string title;
  CustomLocalizedString localizedTitle;

  // The title in the current language, falling back to the plain title.
  std::string GetTitle(std::string_view selectedLocaleCode) const {
    return localizedTitle.GetLocalizedString(title, selectedLocaleCode);
  }
};

TILVANE_JSON_RECORD(RemoteOfferTitleConfig) {
  f("placement", r.placement);
  f("title", r.title);
  f("localizedTitle", r.localizedTitle);
}

struct RemoteOfferConfig {
  std::vector<RemoteOfferTitleConfig> titles;
  CommonOfferConfig commonConfig;
};

TILVANE_JSON_RECORD(RemoteOfferConfig) {
  f("titles", r.titles);
  f("commonConfig", r.commonConfig);
}

struct RemoteOfferGroupConfig {
  CohortEntity cohort;
  std::vector<OfferConditions> conditionSets;
  std::vector<RemoteOfferConfig> offers;
  std::vector<RemoteOfferTitleConfig> titles;
};

TILVANE_JSON_RECORD(RemoteOfferGroupConfig) {
  f("cohort", r.cohort);
  f("conditionSets", r.conditionSets);
  f("offers", r.offers);
  f("titles", r.titles);
}

struct RemoteOffersOfATypeConfig {
  std::vector<RemoteOfferProperties> properties;
  std::vector<RemoteOfferGroupConfig> offerGroups;
};

TILVANE_JSON_RECORD(RemoteOffersOfATypeConfig) {
  f("properties", r.properties);
  f("offerGroups", r.offerGroups);
}

struct RemoteOffersConfig {
  RemoteOffersOfATypeConfig starterOffer;
  RemoteOffersOfATypeConfig specialOffer;
  RemoteOffersOfATypeConfig doubleOffer;
  RemoteOffersOfATypeConfig decorativeDoubleOffer;
  RemoteOffersOfATypeConfig extraMoveOffer;

  // Calls visitor(configuration, type) for each offer type, in the order of OffersConfig; a tool for authors.
  template <class Visitor>
  void VisitOfferConfigsPerType(Visitor&& visitor) const {
    visitor(starterOffer, OfferType::Starter);
    visitor(specialOffer, OfferType::Special);
    visitor(doubleOffer, OfferType::Double);
    visitor(decorativeDoubleOffer, OfferType::DecorativeDoubleOffer);
    visitor(extraMoveOffer, OfferType::ExtraMove);
  }
};

TILVANE_JSON_RECORD(RemoteOffersConfig) {
  f("starterOffer", r.starterOffer);
  f("specialOffer", r.specialOffer);
  f("doubleOffer", r.doubleOffer);
  f("decorativeDoubleOffer", r.decorativeDoubleOffer);
  f("extraMoveOffer", r.extraMoveOffer);
}

struct OfferConfigRemote {
  RemoteOffersConfig config;
};

TILVANE_JSON_RECORD(OfferConfigRemote) {
  f("config", r.config);
}

}  // namespace tilvane::app
