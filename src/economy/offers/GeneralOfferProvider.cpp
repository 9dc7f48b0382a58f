/*
 * Decides which offer of one type, if any, the player gets now, from the local config or from a
 * remote one passed in. Both searches take the same path: GatherInputs takes one snapshot for the
 * conditions, CohortGroups picks the groups for the player's cohort, CheckConditions tests their
 * condition sets, and BySegment picks an offer by the number from GetSegmentValue. The first group
 * that passes and yields an offer wins, so the order of groups in the config is their priority.
 * The searches only read the player's records, and each injected service may be absent.
 */
#include "economy/offers/GeneralOfferProvider.h"

#include <algorithm>
#include <cmath>

#include "app/config/BuildConfigs.h"
#include "app/config/CohortEntity.h"
#include "app/config/ConditionGrouping.h"
#include "app/config/PurchasablePackage.h"
#include "economy/offers/IOfferPresenter.h"
#include "economy/offers/OfferTime.h"
#include "app/services/DateTime.h"
#include "app/services/ServerTimeManager.h"
#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/IPlayerCohort.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"

namespace tilvane::economy {
namespace {

using app::ResourceType;

// The result points into the dictionary, so it is valid only while the pairs stay unchanged; null
// means the key is absent.
template <class K, class V>
const V* Find(const storage::SerializableDictionary<K, V>& dictionary, K key) {
  // A later pair with the same key wins, as when the dictionary is read whole.
  for (auto it = dictionary.pairs.rbegin(); it != dictionary.pairs.rend(); ++it)
    if (it->key == key) return &it->value;
  return nullptr;
}

// Converts by number, so the two enums have to give each offer type the same value.
storage::OfferType Stored(app::OfferType type) { return static_cast<storage::OfferType>(static_cast<int>(type)); }

// Whole hours from `then` to `now`; a bound of 0 is no bound.
bool HoursInRange(std::int64_t then, std::int64_t now, int minHours, int maxHours) {
  // The division drops the part hour, so a maximum of 24 still accepts 89,999 seconds (24 whole
  // hours) and refuses 90,000 (25), while a minimum of 24 needs the full 86,400.
  const std::int64_t hours = (now - then) / 3600;
  if (minHours > 0 && hours < minHours) return false;
  if (maxHours > 0 && hours > maxHours) return false;
  return true;
}

// One obtaining condition over a history of times by resource, the last event's resources and its time.
bool CheckObtain(const app::LastResourceObtainCondition& c,
                 const storage::SerializableDictionary<ResourceType, std::int64_t>& times,
                 const std::vector<ResourceType>& lastTypes, std::int64_t lastTime, std::int64_t now) {
  // With acceptLastOfThisType the resource's own last time counts, whatever was obtained after it.
  // Without it only the latest event counts, and that event has to include the resource. If A came
  // 50 hours ago and B 2 hours ago, a condition on A with a maximum of 72 hours holds in the first
  // mode and fails in the second.
  if (c.acceptLastOfThisType) {
    if (c.resourceType == ResourceType::None) {
      for (const auto& pair : times.pairs)
        if (pair.value > 0 && HoursInRange(pair.value, now, c.minHoursPassed, c.maxHoursPassed)) return true;
      return false;
    }
    const std::int64_t* time = Find(times, c.resourceType);
    return time != nullptr && *time > 0 && HoursInRange(*time, now, c.minHoursPassed, c.maxHoursPassed);
  }
  // With no recorded event the condition fails, even when neither bound is set.
  if (lastTime <= 0 || lastTypes.empty()) return false;
  if (c.resourceType != ResourceType::None && std::ranges::find(lastTypes, c.resourceType) == lastTypes.end())
    return false;
  return HoursInRange(lastTime, now, c.minHoursPassed, c.maxHoursPassed);
}

bool HasAnyPurchase(const storage::OfferConditionData& data) { return data.lastResourcePurchaseTime > 0; }

// Picks in three passes: the player's own cohort, then a row marked for the default cohort, then
// simply the first row, so only an empty list gives null. An empty cohort name never counts as a
// match, even for a row whose own name is empty.
template <class Rows>
auto CohortRow(const Rows& rows, const std::string& cohort) -> decltype(&rows.front()) {
  for (const auto& row : rows)
    if (!cohort.empty() && row.cohort.cohort == cohort) return &row;
  for (const auto& row : rows)
    if (row.cohort.useInDefaultCohort) return &row;
  return rows.empty() ? nullptr : &rows.front();
}

// The groups of the player's cohort, else those of the default cohort.
template <class Group>
std::vector<const Group*> CohortGroups(const std::vector<Group>& groups, const std::string& cohort) {
  std::vector<const Group*> own;
  std::vector<const Group*> fallback;
  for (const Group& group : groups) {
    if (!cohort.empty() && group.cohort.cohort == cohort) own.push_back(&group);
    if (group.cohort.useInDefaultCohort) fallback.push_back(&group);
  }
  // One group of the player's own cohort is enough to shut out the default ones, even if its
  // conditions later fail. Unlike CohortRow there is no last resort: with neither kind the list is
  // empty and no offer is found.
  return own.empty() ? fallback : own;
}

}  // namespace

void GeneralOfferProvider::Inject(di::Injector& in) {
  in.Optional(_offersConfig)
      .Optional(_prefs)
      .Optional(_playerCohort)
      .Optional(_shopManager)
      .Optional(_presenter)
      .Optional(_serverTime)
      .Optional(_buildConfigs);
}

bool GeneralOfferProvider::IsForeign() const { return _buildConfigs && _buildConfigs->isForeign; }

bool GeneralOfferProvider::Show() { return _presenter != nullptr && _presenter->ShowOfferPopup(_type); }

std::string GeneralOfferProvider::PlayerCohort() const { return _playerCohort ? _playerCohort->GetCohort() : std::string(); }

bool GeneralOfferProvider::CheckConditions(const app::OfferConditions& c, const OfferConditionInputs& in) {
  // Each enabled condition adds its result under its group, and the evaluator decides over them at
  // the end. A condition whose group is not enabled is left out rather than counted as failed.
  app::ConditionGroupEvaluator groups;
  const std::int64_t now = in.nowUnixSeconds;
  auto record = [&](bool noReset) -> const storage::OfferConditionData& { return noReset ? in.neverReset : in.sinceReset; };

  if (c.levelConditionGroup.IsEnabled())
    groups.Add(c.levelConditionGroup, in.currentLevel >= c.minLevel && in.currentLevel <= c.maxLevel);

  if (c.noPurchaseRecordConditionGroup.IsEnabled()) {
    const storage::OfferConditionData& data = record(c.noPurchaseRecordConditionNoReset);
    bool holds = true;
    // With the no-reset choice the analytics flag has to be clear as well as the record. Otherwise
    // only the record since the reset counts, so a player who bought before it can pass again.
    if (c.hasNoPurchaseRecord)
      holds = holds && (c.noPurchaseRecordConditionNoReset ? !in.hasEverPurchased && !HasAnyPurchase(data) : !HasAnyPurchase(data));
    if (c.hasNoOfferPurchaseRecord) holds = holds && Find(data.lastOfferPurchases, Stored(in.offerType)) == nullptr;
    groups.Add(c.noPurchaseRecordConditionGroup, holds);
  }

  for (const auto& condition : c.lastResourceBuyConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const auto& data = record(condition.noReset);
    groups.Add(condition.conditionGroup, CheckObtain(condition, data.lastResourceBuyTimes, data.lastResourceBuyResourceTypes,
                                                     data.lastResourceBuyTime, now));
  }
  for (const auto& condition : c.lastResourcePurchaseConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const auto& data = record(condition.noReset);
    groups.Add(condition.conditionGroup,
               CheckObtain(condition, data.lastResourcePurchaseTimes, data.lastResourcePurchaseResourceTypes,
                           data.lastResourcePurchaseTime, now));
  }
  for (const auto& condition : c.lastOfferPurchaseConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const std::int64_t* time = Find(record(condition.noReset).lastOfferPurchases, Stored(condition.offerType));
    // An offer type with no recorded purchase fails, even with both bounds at 0.
    groups.Add(condition.conditionGroup,
               time != nullptr && HoursInRange(*time, now, condition.minHoursPassed, condition.maxHoursPassed));
  }
  for (const auto& condition : c.lastResourceBuyRegretsConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const auto& regrets = record(condition.noReset).lastResourceBuyRegretCounts;
    bool holds = false;
    // None asks for one resource that reaches the minimum by itself; the counts are not added up.
    // With 2 regrets on one resource and 1 on another, a minimum of 3 fails. A named resource
    // without a record counts as 0.
    if (condition.resourceType == ResourceType::None) {
      for (const auto& pair : regrets.pairs) holds = holds || pair.value >= condition.minRegretCount;
    } else {
      const int* count = Find(regrets, condition.resourceType);
      holds = (count ? *count : 0) >= condition.minRegretCount;
    }
    groups.Add(condition.conditionGroup, holds);
  }
  for (const auto& condition : c.inventoryConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const int amount = in.resourceAmount ? in.resourceAmount(condition.resourceType) : 0;
    groups.Add(condition.conditionGroup, amount >= condition.minAmount && amount <= condition.maxAmount);
  }
  for (const auto& condition : c.lastLevelLoseCountConditions) {
    if (!condition.conditionGroup.IsEnabled()) continue;
    const auto& losses = record(condition.noReset).lastLevelLoseCounts;
    bool holds = false;
    // The same rule as for regrets: None looks for a single context with enough losses, not for
    // their sum.
    if (condition.levelContext == app::CoreLevelContext::None) {
      for (const auto& pair : losses.pairs) holds = holds || pair.value >= condition.minLastLevelLoseCount;
    } else {
      const int* count = Find(losses, condition.levelContext);
      holds = (count ? *count : 0) >= condition.minLastLevelLoseCount;
    }
    groups.Add(condition.conditionGroup, holds);
  }
  if (c.lastShopRegretsConditionGroup.IsEnabled())
    groups.Add(c.lastShopRegretsConditionGroup,
               record(c.lastShopRegretsConditionNoReset).lastShopRegretCount >= c.minLastShopRegretCount);
  if (c.hoursPassedSinceLastSessionConditionGroup.IsEnabled()) {
    const int hours = in.hoursSinceLastSession;
    const bool aboveMin = c.minHoursPassedSinceLastSession <= 0 || hours >= c.minHoursPassedSinceLastSession;
    const bool belowMax = c.maxHoursPassedSinceLastSession <= 0 || hours <= c.maxHoursPassedSinceLastSession;
    groups.Add(c.hoursPassedSinceLastSessionConditionGroup, aboveMin && belowMax);
  }
  return groups.Holds();
}

OfferConditionInputs GeneralOfferProvider::GatherInputs() const {
  OfferConditionInputs in;
  in.offerType = _type;
  in.nowUnixSeconds = OfferNowUnixSeconds(_serverTime);
  if (_prefs == nullptr) return in;
  if (_prefs->CoreGameData) in.currentLevel = _prefs->CoreGameData->CurrentLevel();
  if (_prefs->ResourcesData) {
    const storage::ResourcesData* resources = _prefs->ResourcesData;
    // The reader keeps the raw pointer and asks for an amount when a condition needs it, so the
    // inputs must not outlive the resources data.
    in.resourceAmount = [resources](ResourceType type) { return resources->GetResourceAmount(type); };
  }
  if (_prefs->OfferData) {
    in.sinceReset = _prefs->OfferData->GetOfferConditionData(Stored(_type));
    in.neverReset = _prefs->OfferData->GetOfferConditionData(storage::OfferType::None);
  }
  if (const storage::AnalyticsData* analytics = _prefs->AnalyticsData) {
    in.hasEverPurchased = analytics->IsFirstPurchaseDone();
    const std::int64_t previous = analytics->LastSessionStartTime();
    const std::int64_t current = analytics->CurrentSessionStartTime();
    // Measures from the start of one session to the start of the next, so the earlier session's
    // own length is included. 9,000 seconds give 2 hours, and a clock set back gives 0 rather than
    // a negative number. If either start is 0, the field keeps its default.
    if (previous != 0 && current != 0) {
      const double seconds = app::DateTime::FromBinary(current).ToUnixSeconds() - app::DateTime::FromBinary(previous).ToUnixSeconds();
      in.hoursSinceLastSession = std::max(0, static_cast<int>(seconds / 3600.0));
    }
  }
  return in;
}

bool GeneralOfferProvider::CheckConditions(const app::OfferConditions& conditions) const {
  return CheckConditions(conditions, GatherInputs());
}

const app::LocalOffersOfATypeConfig* GeneralOfferProvider::GetLocalOffersConfig() const {
  if (_offersConfig == nullptr) return nullptr;
  const app::LocalOffersOfATypeConfig* found = nullptr;
  // The visit is not limited to one type, so the lambda filters; if two configs had this type, the
  // one visited later would be used.
  _offersConfig->VisitOfferConfigsPerType([&](const app::LocalOffersOfATypeConfig& config, app::OfferType type) {
    if (type == _type) found = &config;
  });
  return found;
}

const app::LocalOfferProperties* GeneralOfferProvider::GetLocalOfferProperties() const {
  const app::LocalOffersOfATypeConfig* config = GetLocalOffersConfig();
  return config ? CohortRow(config->properties, PlayerCohort()) : nullptr;
}

int GeneralOfferProvider::GetSegmentValue(const app::MonetizationFormula& foreign,
                                          const app::MonetizationFormula& domestic) const {
  // Without the shop manager the domestic formula is worked out on zeros, in a foreign build too.
  const int result = _shopManager ? _shopManager->GetMonetizationFormulaResult(foreign, domestic)
                                  : domestic.GetFormulaResult(0, 0, 0, 0);
  float decrement = 0.0f;
  if (_prefs && _prefs->OfferData) {
    const auto decrements = _prefs->OfferData->SegmentDecrementations();
    if (auto it = decrements.find(Stored(_type)); it != decrements.end()) decrement = it->second;
  }
  // The decrement comes off before rounding down: 5 less 1.5 gives 3. The result is held at 0 or
  // above, so 1 less 2.5 gives 0.
  return std::max(0, static_cast<int>(std::floor(static_cast<float>(result) - decrement)));
}

namespace {

// The offer of a group whose package range holds the value (the shop's segment rule); null for no offers.
template <class Offer>
const Offer* BySegment(const std::vector<Offer>& offers, int value, bool foreign) {
  // The ranges are copied in the order of the offers, so the place of the chosen range is the
  // place of its offer: the third range gives offers[2]. This needs GetSegmentPackage to return a
  // pointer into `ranges` itself, or the subtraction below would have no meaning. The result
  // points into `offers`, so it stays valid after this vector is gone.
  std::vector<app::PurchasablePackages> ranges;
  ranges.reserve(offers.size());
  for (const Offer& offer : offers) ranges.push_back(offer.commonConfig.packages);
  const app::PurchasablePackages* chosen = app::GetSegmentPackage(value, ranges, foreign);
  return chosen ? &offers[static_cast<std::size_t>(chosen - ranges.data())] : nullptr;
}

}  // namespace

std::optional<app::LocalOfferConfig> GeneralOfferProvider::FindLocalOffer() const {
  const app::LocalOffersOfATypeConfig* config = GetLocalOffersConfig();
  const app::LocalOfferProperties* properties = GetLocalOfferProperties();
  if (config == nullptr || properties == nullptr) return std::nullopt;
  const OfferConditionInputs inputs = GatherInputs();
  for (const app::LocalOfferGroupConfig* group : CohortGroups(config->offerGroups, PlayerCohort())) {
    // One passing set is enough, and a group with no sets does not pass, as any_of over an empty
    // list is false.
    const bool eligible = std::ranges::any_of(group->conditionSets, [&](const app::OfferConditions& set) {
      return CheckConditions(set, inputs);
    });
    if (!eligible) continue;
    const int value = GetSegmentValue(properties->foreignFormula, properties->formula);
    // A passing group with no offer for the value does not end the search; the next group gets its
    // turn.
    if (const app::LocalOfferConfig* offer = BySegment(group->offers, value, IsForeign())) {
      // The titles are added to a copy, so the config that later searches read stays as it was.
      app::LocalOfferConfig chosen = *offer;
      // The group's titles stand in for an offer's own at placements it does not name.
      for (const app::LocalOfferTitleConfig& title : group->titles)
        if (std::ranges::none_of(chosen.titles, [&](const auto& t) { return t.placement == title.placement; }))
          chosen.titles.push_back(title);
      return chosen;
    }
  }
  return std::nullopt;
}

std::optional<GeneralOfferProvider::RemoteChoice> GeneralOfferProvider::FindRemoteOffer(
    const app::RemoteOffersOfATypeConfig& remote) const {
  const app::RemoteOfferProperties* properties = CohortRow(remote.properties, PlayerCohort());
  if (properties == nullptr) return std::nullopt;
  const app::LocalOfferProperties* local = GetLocalOfferProperties();
  const OfferConditionInputs inputs = GatherInputs();
  for (const app::RemoteOfferGroupConfig* group : CohortGroups(remote.offerGroups, PlayerCohort())) {
    const bool eligible = std::ranges::any_of(group->conditionSets, [&](const app::OfferConditions& set) {
      return CheckConditions(set, inputs);
    });
    if (!eligible) continue;
    // Remote offers are segmented by the local formulas, and so share the local offers' scale and
    // decrement. Without local properties the value is 0 and the search still goes on.
    const int value = local ? GetSegmentValue(local->foreignFormula, local->formula) : 0;
    if (const app::RemoteOfferConfig* offer = BySegment(group->offers, value, IsForeign())) {
      RemoteChoice choice{*properties, *offer};
      for (const app::RemoteOfferTitleConfig& title : group->titles)
        if (std::ranges::none_of(choice.offer.titles, [&](const auto& t) { return t.placement == title.placement; }))
          choice.offer.titles.push_back(title);
      return choice;
    }
  }
  return std::nullopt;
}

}  // namespace tilvane::economy
