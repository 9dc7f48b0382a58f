/*
 * Decides whether a zone may offer a rewarded advert, picks the network to play it and settles the
 * result. Initialize installs the kept network configuration, then asks the server for a newer
 * one; CurrentRemoteRow and GetCurrentAdNetwork turn the one in force into a network.
 * ShowRewardedAd puts a PendingAd into _pending and calls a provider; the provider's answer and
 * Tick's time-out both end in EndAd, where the first one counts. ClaimReward stamps the zone's use
 * in the saved advert data, which HasAdCondition reads before the next offer. Inject has to run
 * first, since the service pointers are null until then.
 */
#include "economy/shop/AdNetworkManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/AnalyticsServiceHelper.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/config/TimeStruct.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/BuildConfigs.h"
#include "app/config/RemoteAdNetworksConfig.h"
#include "app/config/ConfigLoadError.h"
#include "app/services/LogHelper.h"
#include "platform/json/JsonFields.h"
#include "server/ServerStorageManager.h"
#include "storage/RemoteAdNetworksConfig.h"
#include "storage/StorageItem.h"
#include "platform/core/Time.h"
#include "economy/shop/AdNetworkSdkManager.h"
#include "economy/shop/ILevelPresence.h"
#include "app/config/CohortEntities.h"
#include "storage/IPlayerCohort.h"
#include "app/services/PreLevelData.h"
#include "platform/core/Random.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/ResourceManager.h"
#include "platform/di/Injector.h"
#include "storage/AdNetworkData.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/DDAContextData.h"
#include "storage/DDAData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/TasksData.h"
#include "storage/RewardData.h"

namespace tilvane::economy {

using storage::AdZone;

// One advert between its request and its end. _pending owns it and the provider's callbacks reach
// it weakly; `shown` stops the time-out clock, `ended` turns a second result into a no-op, and
// `silentSeconds` grows only until the advert is shown.
struct AdNetworkManager::PendingAd {
  AdZone zone = AdZone::None;
  storage::AdNetwork network = storage::AdNetwork::None;
  std::function<void()> onComplete;
  bool shown = false;
  bool ended = false;
  float silentSeconds = 0.0f;
};

namespace {

// The kept copy lives in the advert data in the storage's own form of the same fields.
storage::RemoteAdNetworksConfig ToStored(const app::RemoteAdNetworksConfig& config) {
  // FromStored is the inverse of this copy: a field added to the configuration has to be copied in
  // both, or it is lost when the next run loads the kept copy.
  storage::RemoteAdNetworksConfig stored;
  for (const app::RemoteAdNetworksConfigByCohort& row : config.configs) {
    storage::RemoteAdNetworksConfigByCohort out;
    out.cohort = row.cohort;
    out.useInDefaultCohort = row.useInDefaultCohort;
    out.minVersion = row.minVersion;
    out.maxVersion = row.maxVersion;
    out.stages = row.stages;
    for (const app::RemoteAdNetworkConfig& n : row.adNetworks) {
      // The initialiser goes by position, so it must follow the field order of the stored struct;
      // the empty braces stand for the stages filled in below. The network passes through int,
      // which needs both enums to number the networks alike.
      storage::RemoteAdNetworkConfig network{static_cast<storage::AdNetwork>(static_cast<int>(n.adNetwork)),
                                             n.isEnabled, n.isNativeBannerAdEnabled, n.key, n.unitId, n.capacity,
                                             n.forceCapacity, {}, n.allowedLocations, n.blockedLocations,
                                             n.allowedMarkets, n.blockedMarkets};
      // The order is kept because a network's entry i belongs to stage i of the row.
      for (const app::RemoteAdNetworkStageConfig& stage : n.stages) network.stages.push_back({stage.priority, stage.probability});
      out.adNetworks.push_back(std::move(network));
    }
    stored.configs.push_back(std::move(out));
  }
  return stored;
}

app::RemoteAdNetworksConfig FromStored(const storage::RemoteAdNetworksConfig& stored) {
  app::RemoteAdNetworksConfig config;
  for (const storage::RemoteAdNetworksConfigByCohort& row : stored.configs) {
    app::RemoteAdNetworksConfigByCohort out;
    out.cohort = row.cohort;
    out.useInDefaultCohort = row.useInDefaultCohort;
    out.minVersion = row.minVersion;
    out.maxVersion = row.maxVersion;
    out.stages = row.stages;
    for (const storage::RemoteAdNetworkConfig& n : row.adNetworks) {
      app::RemoteAdNetworkConfig network;
      // The reverse cast relies on the same shared numbering of the two enums as in ToStored.
      network.adNetwork = static_cast<app::AdNetwork>(static_cast<int>(n.adNetwork));
      network.isEnabled = n.isEnabled;
      network.isNativeBannerAdEnabled = n.isNativeBannerAdEnabled;
      network.key = n.key;
      network.unitId = n.unitId;
      network.capacity = n.capacity;
      network.forceCapacity = n.forceCapacity;
      for (const storage::RemoteAdNetworkStageConfig& stage : n.stages) network.stages.push_back({stage.priority, stage.probability});
      network.allowedLocations = n.allowedLocations;
      network.blockedLocations = n.blockedLocations;
      network.allowedMarkets = n.allowedMarkets;
      network.blockedMarkets = n.blockedMarkets;
      out.adNetworks.push_back(std::move(network));
    }
    config.configs.push_back(std::move(out));
  }
  return config;
}

}  // namespace

AdNetworkManager::AdNetworkManager() = default;
// The lookup and server callbacks hold their own share of this flag, so they can still read it
// after the manager has gone and return before they touch a member.
AdNetworkManager::~AdNetworkManager() { *_alive = false; }

void AdNetworkManager::Initialize() {
  if (_locationHelper != nullptr) {
    _locationHelper->GetLocationInfo([this, alive = _alive](std::optional<app::IPInfo> info) {
      // The flag is tested before anything that goes through `this`. A missing or empty country
      // code leaves PlayerCountry unset, so it still reads as unknown.
      if (!*alive || !info || !info->countryCode || info->countryCode->empty()) return;
      PlayerCountry = *info->countryCode;
    });
  }
  // The kept copy goes in before the server is asked, so network choices have a configuration to
  // work with while the read is under way or if it brings nothing.
  storage::AdNetworkData* data = _playerPrefsManager->AdNetworkData;
  if (data != nullptr && data->RemoteAdNetworksConfigCacheLoaded())
    _serverRemoteConfig = std::make_unique<app::RemoteAdNetworksConfig>(FromStored(data->RemoteAdNetworksConfigCache()));
  const std::string& collection = _adNetworkConfig->remoteConfigCollection;
  const std::string& key = _adNetworkConfig->remoteConfigKey;
  // Without a storage service, a collection or a key there is nothing to ask for, and the kept
  // copy or the local default stays in force.
  if (_serverStorageManager == nullptr || collection.empty() || key.empty()) return;
  _serverStorageManager->ReadPublicData(key, collection, [this, alive = _alive, source = collection + "/" + key](
                                                              storage::StorageItem item) {
    // An empty value is dropped without a log entry, unlike text that is there but does not parse.
    if (!*alive || item.JsonValue.empty()) return;
    ApplyRemoteNetworkConfig(item.JsonValue, source);
  });
}

bool AdNetworkManager::ApplyRemoteNetworkConfig(const std::string& jsonText, const std::string& source) {
  // Reading goes into a local record, so a failure half way through leaves both the configuration
  // in use and the kept copy untouched.
  app::RemoteAdNetworksConfig config;
  try {
    json::FieldReader<app::ConfigLoadError> reader(source);
    const json::Json root = reader.Parse(jsonText);
    // Text such as `[]` is valid JSON but has no named fields, so it is reported as a failure
    // before the fields are read.
    if (!root.is_object()) reader.Fail("not a JSON object");
    reader.ReadRoot(root, config);
  } catch (const app::ConfigLoadError& e) {
    app::LogHelper::WriteError(std::string("[AdNetworkManager]: the server's network configuration does not read, "
                                           "keeping the one before. ") + e.what());
    return false;
  }
  if (storage::AdNetworkData* data = _playerPrefsManager->AdNetworkData) {
    // The kept copy is made while `config` still holds its rows; the move further down empties it.
    data->SetRemoteAdNetworksConfigCache(ToStored(config));
    data->SetRemoteAdNetworksConfigCacheLoaded(true);
  }
  // This frees the previous server copy, so a row pointer obtained from CurrentRemoteRow must not
  // be held across this call.
  _serverRemoteConfig = std::make_unique<app::RemoteAdNetworksConfig>(std::move(config));
  return true;
}

const app::RemoteAdNetworksConfig* AdNetworkManager::RemoteConfig() const {
  // One configuration is used whole and the two are not merged: when the server's copy has no row
  // for the player, the local default is not searched instead.
  return _serverRemoteConfig ? _serverRemoteConfig.get() : _remoteAdNetworksConfig;
}

void AdNetworkManager::Inject(di::Injector& in) {
  // The services taken through Optional may stay null, so their users test for that.
  in(_playerPrefsManager)(_analyticsServiceHelper)(_isolateModeManager)(_adNetworkConfig)(_playerCohort)(_preLevelData)(
      _levelPresence)(_analyticsEventEmitter)(_providers)
      .Optional(_remoteAdNetworksConfig)
      .Optional(_buildConfigs)
      .Optional(_serverStorageManager)
      .Optional(_locationHelper)
      .Optional(_lifeManager)
      .Optional(_resourceManager);
}

const app::AdZoneConfig& AdNetworkManager::GetAdZoneConfig(AdZone adZone) const {
  // The configuration and the storage have separate enums for the zones, hence the comparison as
  // numbers. If a zone is listed twice, the first entry wins.
  for (const app::AdZoneConfig& zone : _adNetworkConfig->adZoneConfigs)
    if (static_cast<int>(zone.adZone) == static_cast<int>(adZone)) return zone;
  throw std::out_of_range("Given Ad zone: {" + std::string(storage::AdZoneName(adZone)) + "} not found in config file!");
}

const app::AdZoneCohortConfig& AdNetworkManager::GetAdZoneCohortConfig(AdZone adZone) const {
  const app::AdZoneConfig& zone = GetAdZoneConfig(adZone);
  // A zone that is listed but has no cohort rows is treated like a missing zone, before a row is
  // looked up in an empty list.
  if (zone.adZoneCohortsConfig.empty())
    throw std::out_of_range("Given Ad zone: {" + std::string(storage::AdZoneName(adZone)) + "} not found in config file!");
  return app::GetCohortEntity(zone.adZoneCohortsConfig, _playerCohort->GetCohort(), "AdNetworkConfig adZoneCohortsConfig");
}

int AdNetworkManager::GetAdZoneSegmentConfigIndex(const app::AdZoneCohortConfig& cohortConfig) const {
  const int purchases = _analyticsServiceHelper->GetUserPurchase();
  const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
  // Both ends of each range count. With segments for levels 1 to 9 and 10 to 20 and purchases in
  // range, level 10 gives index 1.
  for (std::size_t i = 0; i < cohortConfig.adZoneSegmentConfigs.size(); ++i) {
    const app::AdZoneSegmentConfig& segment = cohortConfig.adZoneSegmentConfigs[i];
    if (level >= segment.minLevel && level <= segment.maxLevel && purchases >= segment.minPurchase &&
        purchases <= segment.maxPurchase)
      return static_cast<int>(i);
  }
  // The same 0 comes back for a match on the first segment, for no match and for an empty list, so
  // a caller must check that the list has entries before indexing. GetAdZoneSegmentConfig returns
  // null for no match instead.
  return 0;
}

// Finds a registered provider by network, whatever kinds of advert it serves; callers that need
// rewarded adverts or banners have to check that themselves.
AdNetworkSdkManager* AdNetworkManager::ProviderOf(storage::AdNetwork network) const {
  for (AdNetworkSdkManager* provider : _providers)
    if (provider != nullptr && provider->Network() == network) return provider;
  return nullptr;
}

// Takes the first match in the order of _providers. ShowRewardedAd uses it when no configuration
// row applies.
AdNetworkSdkManager* AdNetworkManager::FirstRewardedProvider() const {
  for (AdNetworkSdkManager* provider : _providers)
    if (provider != nullptr && provider->ServesRewardedAdverts()) return provider;
  return nullptr;
}

const app::RemoteAdNetworksConfigByCohort* AdNetworkManager::CurrentRemoteRow() const {
  const app::RemoteAdNetworksConfig* remote = RemoteConfig();
  if (remote == nullptr) return nullptr;
  // Without build settings the version counts as 0, so only rows whose minVersion is 0 or less can
  // match.
  const int version = _buildConfigs != nullptr ? _buildConfigs->versionCode : 0;
  const std::string cohort(_playerCohort->GetCohort());
  // The player's own cohort gets a full pass before the default rows, so it wins even when a
  // default row is listed first. For cohort B at version 60, a B row for 50 to 100 is taken over a
  // default row for 1 to 100; at version 40 the default row is taken.
  for (const app::RemoteAdNetworksConfigByCohort& row : remote->configs)
    if (version >= row.minVersion && version <= row.maxVersion && row.cohort == cohort) return &row;
  for (const app::RemoteAdNetworksConfigByCohort& row : remote->configs)
    if (version >= row.minVersion && version <= row.maxVersion && row.useInDefaultCohort) return &row;
  return nullptr;
}

// Works on local copies of the stage, step and used capacities and writes them back only with
// `updateStage`. A call without it is a preview: when networks tie on priority, a later call draws
// again and may name another one.
storage::AdNetwork AdNetworkManager::GetCurrentAdNetwork(bool updateStage) {
  const app::RemoteAdNetworksConfigByCohort* row = CurrentRemoteRow();
  if (row == nullptr || row->stages.empty()) return storage::AdNetwork::None;
  storage::AdNetworkData& data = *_playerPrefsManager->AdNetworkData;
  // Comes before the stage, step and capacities are read, because it may start the day's sequence
  // afresh. It runs for a preview too.
  data.UpdateVisitedAdStagesToToday();
  const int last = static_cast<int>(row->stages.size()) - 1;
  // The saved position may come from a configuration with more stages, so it is brought into
  // range: a saved stage 4 becomes 2 when the row now has three stages.
  int stage = std::clamp(data.CurrentAdStage(), 0, last);
  int step = std::max(data.CurrentAdStageStep(), 0);
  // With stages {3, 5}, a saved stage 0 and step 3 mean the first three adverts are used up, so
  // the choice moves to stage 1, step 0. At stage 1, step 5 the stage stays 1 and the step returns
  // to 0.
  if (step >= row->stages[static_cast<std::size_t>(stage)]) {
    // The last stage repeats.
    if (stage < last) ++stage;
    step = 0;
  }

  // A build without settings is treated as a Google Play build when the market lists are applied.
  const app::Market market = _buildConfigs != nullptr ? _buildConfigs->market : app::Market::GooglePlay;
  std::map<storage::AdNetwork, int> used = data.CurrentUsedAdCapacities();
  // A network that passed the filters, with its priority and weight for the current stage.
  // `config` points into the row, so a candidate is good only within this call.
  struct Candidate {
    const app::RemoteAdNetworkConfig* config;
    int priority;
    float weight;
  };
  std::vector<Candidate> withCapacity, past;
  for (const app::RemoteAdNetworkConfig& network : row->adNetworks) {
    const auto id = static_cast<storage::AdNetwork>(static_cast<int>(network.adNetwork));
    const AdNetworkSdkManager* provider = ProviderOf(id);
    if (!network.isEnabled || provider == nullptr || !provider->ServesRewardedAdverts()) continue;
    // A network with fewer stage entries than the current stage index sits this stage out.
    if (static_cast<int>(network.stages.size()) <= stage) continue;
    const app::RemoteAdNetworkStageConfig& inStage = network.stages[static_cast<std::size_t>(stage)];
    if (inStage.probability <= 0) continue;
    const auto has = [](const std::vector<app::Market>& list, app::Market m) {
      return std::find(list.begin(), list.end(), m) != list.end();
    };
    if (!network.allowedMarkets.empty() && !has(network.allowedMarkets, market)) continue;
    if (has(network.blockedMarkets, market)) continue;
    // An unknown country is in no list. A network with allowed countries is therefore left out,
    // while one with only blocked countries stays eligible.
    const auto inCountries = [this](const std::vector<std::string>& countries) {
      return PlayerCountry && std::find(countries.begin(), countries.end(), *PlayerCountry) != countries.end();
    };
    if (!network.allowedLocations.empty() && !inCountries(network.allowedLocations)) continue;
    if (inCountries(network.blockedLocations)) continue;
    const Candidate candidate{&network, inStage.priority, inStage.probability};
    // Indexing the map adds a count of 0 for a network not yet used, so a network without an entry
    // starts with its full capacity.
    if (used[id] < network.capacity) {
      withCapacity.push_back(candidate);
    } else if (!network.forceCapacity) {
      past.push_back(candidate);
    }
  }
  // The pools never mix. If A has priority 1 but has used 5 of 5, and B has priority 2 with 0 of 3
  // used, B is chosen; A competes again only when no network has capacity left.
  std::vector<Candidate>& pool = withCapacity.empty() ? past : withCapacity;
  if (pool.empty()) return storage::AdNetwork::None;
  // The smallest number is the best priority. The empty pool has to be turned away first, since
  // min_element would return an end iterator that must not be read.
  const int best = std::min_element(pool.begin(), pool.end(), [](const Candidate& a, const Candidate& b) {
                     return a.priority < b.priority;
                   })->priority;
  std::vector<Candidate> top;
  float total = 0;
  for (const Candidate& c : pool)
    if (c.priority == best) {
      top.push_back(c);
      total += c.weight;
    }
  const Candidate* chosen = &top.front();
  if (top.size() > 1) {
    // The draw is scaled by the total, so the weights need not add up to 1. With weights 0.2 and
    // 0.6 a Value() of 0.5 gives 0.4, which passes the first, leaves 0.2 and falls within the
    // second. If rounding carries the draw past every weight, the last candidate stays chosen.
    float draw = core::Random::Value() * total;
    for (const Candidate& c : top) {
      chosen = &c;
      if (draw < c.weight) break;
      draw -= c.weight;
    }
  }
  const auto network = static_cast<storage::AdNetwork>(static_cast<int>(chosen->config->adNetwork));
  // The advert is counted when it is chosen, not when it is watched, so one that fails later has
  // still used its place in the stage and the network's capacity.
  if (updateStage) {
    data.SetCurrentAdStage(stage);
    data.SetCurrentAdStageStep(step + 1);
    ++used[network];
    data.SetCurrentUsedAdCapacities(used);
  }
  return network;
}

void AdNetworkManager::OpenAdNetworkDebugger() {
  if (AdNetworkSdkManager* provider = ProviderOf(storage::AdNetwork::ApplovinMax)) provider->OpenDebugger();
}

// Unlike GetAdZoneCohortConfig, this returns null for a zone that is missing or has no rows, which
// lets HasAdCondition refuse and GetAdReward return an empty item without an exception. The
// pointer leads into the configuration, which keeps ownership.
const app::AdZoneSegmentConfig* AdNetworkManager::GetAdZoneSegmentConfig(AdZone adZone) {
  for (const app::AdZoneConfig& zone : _adNetworkConfig->adZoneConfigs) {
    // The configuration and the saved advert data number the zones alike.
    if (static_cast<int>(zone.adZone) != static_cast<int>(adZone) || zone.adZoneCohortsConfig.empty()) continue;
    const app::AdZoneCohortConfig& row = app::GetCohortEntity(zone.adZoneCohortsConfig, _playerCohort->GetCohort(),
                                                           "AdNetworkConfig adZoneCohortsConfig");
    const int purchases = _analyticsServiceHelper->GetUserPurchase();
    const int level = _playerPrefsManager->CoreGameData->CurrentLevel();
    for (const app::AdZoneSegmentConfig& segment : row.adZoneSegmentConfigs) {
      if (purchases >= segment.minPurchase && purchases <= segment.maxPurchase && level >= segment.minLevel &&
          level <= segment.maxLevel)
        return &segment;
    }
    return nullptr;
  }
  return nullptr;
}

app::ShopItem AdNetworkManager::GetAdReward(AdZone adZone) {
  const app::AdZoneSegmentConfig* config = GetAdZoneSegmentConfig(adZone);
  return config ? config->reward : app::ShopItem{};
}

bool AdNetworkManager::HasUnlockLevelCondition(const app::AdZoneSegmentConfig& config) const {
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= config.unlockLevel;
}

bool AdNetworkManager::HasAdCondition(AdZone adZone, std::optional<app::DateTime> serverTime,
                                      std::optional<app::CoreLevelContext> coreLevelContext) {
  storage::RewardData& rewardData = *_playerPrefsManager->RewardData;
  // Stands before the isolate-mode return and the refusals below, so the flag is cleared whatever
  // the answer is.
  if (rewardData.HasAdLuckyWheel()) rewardData.SetHasAdLuckyWheel(false);
  if (_isolateModeManager->IsIOSIsolateModeActive()) return true;

  const app::AdZoneSegmentConfig* config = GetAdZoneSegmentConfig(adZone);
  if (config == nullptr) return false;
  if (!HasUnlockLevelCondition(*config)) return false;
  // A balance equal to maxCoin still qualifies; one coin more refuses the offer.
  if (_playerPrefsManager->ResourcesData->Coins() > config->maxCoin) return false;

  storage::AdNetworkData& adData = *_playerPrefsManager->AdNetworkData;
  storage::AdZoneData& use = adData.GetAdZoneData(adZone);
  // Both times are turned into UTC ticks before they are subtracted, because RecordUse stamps the
  // last use in local time.
  const std::int64_t now = (serverTime ? *serverTime : app::DateTime::Now()).ToUniversalTime().Ticks;
  // The span is counted from the last use and not from midnight: after a use at 23:00 the day's
  // count restarts at 23:00 the next day.
  const std::int64_t sinceLastUse = now - storage::BinaryDate::ToDateTime(use.lastUsedTime).ToUniversalTime().Ticks;
  // The day's count starts again once a whole day has passed since the last advert.
  if (sinceLastUse >= app::DateTime::TicksPerDay && use.usedInADayCount != 0) adData.SetUsedInADayCount(use, 0);
  // The two limits form one allowance: with 3 primary and 2 alternative shows the fifth is still
  // offered and the sixth is refused.
  if (use.usedInADayCount >= config->maxShowCountInDayPrimary + config->maxShowCountInDayAlternative) return false;
  const std::int64_t wait = app::TimeStruct::GetTimeSpan(config->interRequestTime).count() * app::DateTime::TicksPerSecond;
  // The wait must be exceeded, so with a wait of 60 seconds exactly 60 is still too early. A last
  // use that lies in the future gives a negative span and is refused as well.
  if (sinceLastUse <= wait) return false;
  // The segment lookup above already keeps purchases within this limit, but it is virtual, so the
  // test still counts for an override that selects differently.
  if (_analyticsServiceHelper->GetUserPurchase() > config->maxPurchase) return false;
  return HasZoneCondition(adZone, *config, coreLevelContext);
}

bool AdNetworkManager::HasZoneCondition(AdZone adZone, const app::AdZoneSegmentConfig& config,
                                        std::optional<app::CoreLevelContext> context) {
  // A call without a context compares unequal to MedalRace and is handled as an ordinary level.
  const bool isMedalRace = context == app::CoreLevelContext::MedalRace;
  const auto mainLosses = [this] {
    return _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::Main).loseCountInCurrentLevel;
  };
  // customParameter changes its meaning with the zone: the least number of losses for FreeRainbow,
  // the least number of lose popups for ExtraMove and a chance for ExtraGem.
  switch (adZone) {
    case AdZone::FreeRainbow:
      return !isMedalRace && mainLosses() >= config.customParameter &&
             _playerPrefsManager->ResourcesData->GetResourceAmount(app::ResourceType::InfiniteRainbow) <= 0;
    case AdZone::ExtraMove:
      return !isMedalRace &&
             _playerPrefsManager->CoreGameData->LosePopupShownInCurrentLevelCount() >= config.customParameter;
    case AdZone::PreLevelExtraMove:
      return !isMedalRace && mainLosses() == 0;
    case AdZone::ExtraGem:
      // Each call draws anew, so two calls in a row may disagree; a caller should ask once and
      // keep the answer. With a customParameter of 0.3, a draw of 0.25 offers the advert and 0.4
      // does not.
      return !isMedalRace && core::Random::Value() <= config.customParameter;
    default:
      return true;
  }
}

void AdNetworkManager::ShowRewardedAd(AdZone adZone, std::function<void()> onComplete) {
  // This fallback is only for a missing row. If a row applies but yields no network, nothing
  // plays, no failure is raised and onComplete does not run.
  if (CurrentRemoteRow() == nullptr) {
    // No network configuration: the first network that serves rewarded adverts plays them.
    if (AdNetworkSdkManager* provider = FirstRewardedProvider())
      ShowRewardedAd(adZone, std::move(onComplete), provider->Network());
    return;
  }
  const storage::AdNetwork network = GetCurrentAdNetwork(true);
  if (network == storage::AdNetwork::None) return;
  ShowRewardedAd(adZone, std::move(onComplete), network);
}

void AdNetworkManager::ShowRewardedAd(AdZone adZone, std::function<void()> onComplete, storage::AdNetwork adNetwork) {
  AdNetworkSdkManager* provider = ProviderOf(adNetwork);
  if (provider == nullptr) return;
  // The request is reported before the provider is called, so it comes ahead of an answer the
  // provider may give at once.
  _analyticsEventEmitter->AdNetwork().OnAdRequest(adZone, adNetwork);
  auto ad = std::make_shared<PendingAd>();
  ad->zone = adZone;
  ad->network = adNetwork;
  ad->onComplete = std::move(onComplete);
  // The advert joins the list before the provider is called. If the provider answered during that
  // call, EndAd could not remove an advert that was added afterwards, and it would stay in the
  // list.
  _pending.push_back(ad);
  // The callbacks hold the advert weakly: a network that answers after the manager has gone changes nothing.
  std::weak_ptr<PendingAd> weak = ad;
  provider->ShowRewardedAd(
      std::string(storage::AdZoneName(adZone)),
      [weak] {
        if (auto shown = weak.lock()) shown->shown = true;
      },
      [this, weak](AdNetworkSdkManager::RewardedAdResult result) {
        if (auto ended = weak.lock()) EndAd(*ended, result);
      });
}

void AdNetworkManager::EndAd(PendingAd& ad, AdNetworkSdkManager::RewardedAdResult result) {
  // An advert ends once: a late answer after a time-out, or a second answer, changes nothing.
  if (ad.ended) return;
  // Set before any handler runs, so an answer that arrives while the failure event or onComplete
  // is running is ignored.
  ad.ended = true;
  // What is needed later is taken out of the advert first, so the handlers below do not depend on
  // it any more.
  const std::function<void()> onComplete = std::move(ad.onComplete);
  const AdZone zone = ad.zone;
  const storage::AdNetwork network = ad.network;
  // Only the list's share is dropped here. The callers, Tick and the result callback, hold a
  // shared pointer of their own, which keeps `ad` alive until this returns.
  std::erase_if(_pending, [&ad](const std::shared_ptr<PendingAd>& p) { return p.get() == &ad; });
  if (result.error != AdErrorType::None) {
    app::LogHelper::WriteWarning("[AdNetworkManager]: rewarded advert of zone " + std::string(storage::AdZoneName(zone)) +
                                 " failed: " + std::string(AdErrorTypeName(result.error)));
    OnRewardedAdFailed.Invoke(zone, network, result.error);
    return;
  }
  // An advert closed early ends quietly: no failure event, no claimed reward and no onComplete.
  if (!result.rewarded) return;
  // This zone's callback is run inside GivePreLevelExtraMoveAdReward, so returning here keeps it
  // from running twice.
  if (zone == AdZone::PreLevelExtraMove) {
    GivePreLevelExtraMoveAdReward(onComplete);
    return;
  }
  // The claim comes before onComplete, so the callback already sees the recorded use and the
  // granted reward.
  ClaimReward(zone);
  if (onComplete) onComplete();
}

void AdNetworkManager::Tick() {
  if (_pending.empty()) return;
  const float timeout = _adNetworkConfig->adShowTimeout;
  // Unscaled time keeps the time-out running while the game's time scale is zero.
  const float dt = core::Time::UnscaledDeltaTime();
  // Copied: ending an advert takes it out of the list.
  const std::vector<std::shared_ptr<PendingAd>> pending = _pending;
  for (const std::shared_ptr<PendingAd>& ad : pending) {
    // Once shown, an advert may run for any length. The `ended` test matters because a handler run
    // for an earlier advert in this copy may already have ended a later one.
    if (ad->shown || ad->ended) continue;
    ad->silentSeconds += dt;
    // The limit must be passed: with a time-out of 10 seconds, an advert at exactly 10 gets one
    // more frame. The General error sends it down EndAd's failure path, so OnRewardedAdFailed is
    // raised.
    if (ad->silentSeconds > timeout) EndAd(*ad, {false, AdErrorType::General});
  }
}

void AdNetworkManager::ClaimReward(AdZone adZone) {
  switch (adZone) {
    case AdZone::ExtraMove:
    case AdZone::ExtraGem:
      // For these two zones only the use is recorded; what the player gains is left to onComplete.
      RecordUse(adZone, true);
      break;
    case AdZone::FreeLife: {
      RecordUse(adZone, true);
      // Lives go through the life manager, so the charge clock and the limit stay right.
      const app::ShopItem reward = GetAdReward(adZone);
      // The use has been recorded by now, so a zone without a segment or with an empty reward
      // still counts the advert.
      if (reward.Count <= 0) break;
      if (reward.ResourceType == app::ResourceType::Life && _lifeManager != nullptr) {
        _lifeManager->ChangeLivesCount(reward.Count);
      } else if (_resourceManager != nullptr) {
        _resourceManager->GrantItem(reward);
      }
      break;
    }
    case AdZone::FreeRainbow:
      // If the player has left the level by the time the advert ends, neither the rainbow nor the
      // use is recorded.
      if (_levelPresence->IsInLevel()) {
        // Passing false restarts the wait between adverts but leaves the day's count as it is.
        RecordUse(adZone, false);
        _preLevelData->IsRainbowByAdActive = true;
      }
      break;
    default:
      break;
  }
}

void AdNetworkManager::RecordUse(AdZone adZone, bool countUse) {
  storage::AdNetworkData& adData = *_playerPrefsManager->AdNetworkData;
  storage::AdZoneData& use = adData.GetAdZoneData(adZone);
  // The time is stamped whether or not the use counts, because HasAdCondition measures both the
  // wait and the restart of the day's count from it.
  adData.SetLastUsedTime(use, storage::BinaryDate::LocalNow());
  if (countUse) adData.SetUsedInADayCount(use, use.usedInADayCount + 1);
}

void AdNetworkManager::GivePreLevelExtraMoveAdReward(const std::function<void()>& callback) {
  // The callback runs before the flag is set, the reverse of the other zones, so it must not
  // expect the extra move to be marked yet.
  if (callback) callback();
  _preLevelData->HasReceivedAdRewardedPreLevelExtraMove = true;
}

bool AdNetworkManager::HasGeneralTaskListAdCondition() {
  // Saved data that is not there yet gives a plain no, so the task list can ask early.
  if (_playerPrefsManager == nullptr || !_playerPrefsManager->CoreGameData || !_playerPrefsManager->TasksData) return false;
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= 5 && _playerPrefsManager->TasksData->LastDoneTaskNumber() > 4;
}

void AdNetworkManager::RequestTaskListNativeBannerAd(
    std::function<void(std::string responseId, AdNetworkSdkManager* provider)> onAdReady) {
  std::vector<AdNetworkSdkManager*> serving;
  for (AdNetworkSdkManager* provider : _providers)
    if (provider != nullptr && provider->ServesNativeBanners()) serving.push_back(provider);
  if (serving.empty()) return;
  AdNetworkSdkManager* chosen =
      serving[static_cast<std::size_t>(core::Random::Shared().Range(0, static_cast<int>(serving.size())))];
  // The provider travels with the response id because ShowNativeBannerAd needs the pair: an id has
  // to be looked up at the provider that gave it. The callback does not touch the manager, so it
  // needs no alive flag.
  chosen->RequestNativeBanner(std::string(storage::AdZoneName(storage::AdZone::TaskListNativeBanner)),
                              [chosen, ready = std::move(onAdReady)](std::string responseId) {
                                if (ready) ready(std::move(responseId), chosen);
                              });
}

void AdNetworkManager::ShowNativeBannerAd(const std::string& responseId,
                                          std::function<void(std::string, std::string, std::string, std::string)> showAd,
                                          AdNetworkSdkManager* provider) {
  // The pointer is only compared with the registered providers until it is found among them, so an
  // unknown one is never called.
  if (provider == nullptr || std::find(_providers.begin(), _providers.end(), provider) == _providers.end()) return;
  const auto banner = provider->GetNativeBanner(responseId);
  // Both the banner and the callback are checked before use, so a missing one ends the call
  // without effect.
  if (!banner || !showAd) return;
  showAd(banner->title, banner->description, banner->callToAction, banner->icon);
}

}  // namespace tilvane::economy
