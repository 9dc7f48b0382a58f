// Rewarded adverts of the game's advert zones: whether a zone may be offered now (its segment's limits and
// the zone's own condition), which network plays the next advert, and playing it, claiming the zone's reward
// when it was watched to the end. Application-wide, main thread only.
//
// Network choice (the remote network configuration's row for the player's cohort and build version): the
// advert sequence runs in stages, stage i serving `stages[i]` adverts and the last repeating; it starts
// afresh each UTC day. Of the enabled networks with a provider of rewarded adverts, whose markets allow the
// build and whose probability in the stage is above 0, those with capacity left for the day are
// preferred (past their capacity only when none has any, and never one with `forceCapacity`); the smallest
// priority wins, ties drawn by probability as weight. The player's country is the IP lookup's country code,
// asked once at start (PlayerCountry): a network kept to some countries (allowedLocations) is chosen only in
// one of them, and never while the country is not known; one blocked in some (blockedLocations) is not
// chosen in those.
//
// A rewarded advert ends once: with the reward (the zone's reward is claimed, then onComplete), closed early,
// failed (reported through OnRewardedAdFailed with its error; no reward, no use recorded), or failed by the
// manager when the network has not shown it within the configuration's adShowTimeout (General).
//
// The network configuration is the server's copy (AdNetworkConfig.remoteConfigCollection and -Key, read once
// at start) when one has been read, kept in the advert data for the next runs; a copy that does not read as
// the record keeps the one before (the kept copy, else the local default).
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "app/services/DateTime.h"
#include "economy/shop/AdErrorType.h"
#include "economy/shop/AdNetworkSdkManager.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
class AnalyticsServiceHelper;
}  // namespace tilvane::analytics
namespace tilvane::app {
struct AdNetworkConfig;
struct AdZoneCohortConfig;
struct AdZoneConfig;
struct AdZoneSegmentConfig;
struct BuildConfigs;
struct RemoteAdNetworksConfig;
struct RemoteAdNetworksConfigByCohort;
class IsolateModeManager;
class LocationHelper;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerStorageManager;
}
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::economy {

class ILevelPresence;
class LifeManager;
class ResourceManager;

class AdNetworkManager : public di::IInitializable, public di::ITickable {
 public:
  AdNetworkManager();
  ~AdNetworkManager() override;
  void Inject(di::Injector& in);
  // Reads the server's network configuration.
  void Initialize() override;
  // Fails a rewarded advert the network has been silent about for longer than adShowTimeout (real time).
  void Tick() override;

  // The zone's configuration. Throws std::out_of_range "Given Ad zone: {<zone>} not found in config file!"
  // when the configuration has no such zone.
  const app::AdZoneConfig& GetAdZoneConfig(storage::AdZone adZone) const;
  // The zone's row for the player's cohort (else the default row); throws as GetAdZoneConfig does.
  const app::AdZoneCohortConfig& GetAdZoneCohortConfig(storage::AdZone adZone) const;
  // The first segment whose level range holds the current level and whose purchase range holds the player's
  // purchases; 0 when none does.
  int GetAdZoneSegmentConfigIndex(const app::AdZoneCohortConfig& cohortConfig) const;
  // The network for the next rewarded advert by the stage rules; None when no stage or network is available.
  // With `updateStage` the choice counts: the stage's advert and the network's capacity are used.
  storage::AdNetwork GetCurrentAdNetwork(bool updateStage);
  // Opens the mediation debugger when the ApplovinMax network has a provider.
  void OpenAdNetworkDebugger();
  // The country code of the device's public address once the IP lookup has found it; none before.
  std::optional<std::string> PlayerCountry;

  // The zone's configuration for the player: the cohort's row, then the segment whose purchase and level
  // ranges hold the player. None when the zone has no such segment.
  virtual const app::AdZoneSegmentConfig* GetAdZoneSegmentConfig(storage::AdZone adZone);
  // The player's current level has reached the configuration's unlock level.
  virtual bool HasUnlockLevelCondition(const app::AdZoneSegmentConfig& config) const;
  // The zone's reward; an empty item without a segment.
  app::ShopItem GetAdReward(storage::AdZone adZone);

  // Whether an advert of the zone may be offered now; the waits are measured to the server time when given.
  // Always true in the iOS isolate mode. Clears the lucky wheel's advert flag on every call.
  virtual bool HasAdCondition(storage::AdZone adZone, std::optional<app::DateTime> serverTime = std::nullopt,
                              std::optional<app::CoreLevelContext> coreLevelContext = std::nullopt);

  // Takes the server's copy of the network configuration (`source` names it in errors) when it reads as the
  // record, and keeps it for the next runs; otherwise the one before stays. Returns whether it was taken.
  bool ApplyRemoteNetworkConfig(const std::string& jsonText, const std::string& source);

  // Plays a rewarded advert of the zone through the current network (nothing happens without one) and
  // reports the request; when it is watched to its reward the zone's reward is claimed and onComplete runs.
  virtual void ShowRewardedAd(storage::AdZone adZone, std::function<void()> onComplete);
  // The same through the given network's provider; nothing happens when none is registered.
  void ShowRewardedAd(storage::AdZone adZone, std::function<void()> onComplete, storage::AdNetwork adNetwork);
  // A rewarded advert that did not play: the zone, the network and why.
  core::Event<storage::AdZone, storage::AdNetwork, AdErrorType> OnRewardedAdFailed;

  // The task list may show adverts once the player is at level 5 and past the story's fourth task.
  bool HasGeneralTaskListAdCondition();
  // Asks one network that serves native banners (one at random when several do) for a banner of the task
  // list's zone; onAdReady(responseId, network) runs when one is ready. Nothing happens when none serves them.
  void RequestTaskListNativeBannerAd(std::function<void(std::string responseId, AdNetworkSdkManager* provider)> onAdReady);
  // Fills a banner the network made ready: showAd(title, description, callToAction, icon). Nothing happens for
  // a network the manager does not know or a response id it did not give.
  void ShowNativeBannerAd(const std::string& responseId,
                          std::function<void(std::string title, std::string description, std::string callToAction,
                                             std::string icon)> showAd,
                          AdNetworkSdkManager* provider);

  // The pre-level extra-move advert's reward: runs the callback, and the next level starts with a move more.
  void GivePreLevelExtraMoveAdReward(const std::function<void()>& callback);

 private:
  struct PendingAd;
  AdNetworkSdkManager* ProviderOf(storage::AdNetwork network) const;
  AdNetworkSdkManager* FirstRewardedProvider() const;
  const app::RemoteAdNetworksConfigByCohort* CurrentRemoteRow() const;
  // The server's copy when one has been read, else the local default; null without either.
  const app::RemoteAdNetworksConfig* RemoteConfig() const;
  void EndAd(PendingAd& ad, AdNetworkSdkManager::RewardedAdResult result);
  void ClaimReward(storage::AdZone adZone);
  void RecordUse(storage::AdZone adZone, bool countUse);
  bool HasZoneCondition(storage::AdZone adZone, const app::AdZoneSegmentConfig& config,
                        std::optional<app::CoreLevelContext> context);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  analytics::AnalyticsServiceHelper* _analyticsServiceHelper = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  app::LocationHelper* _locationHelper = nullptr;
  const app::AdNetworkConfig* _adNetworkConfig = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  ILevelPresence* _levelPresence = nullptr;
  // Give the free-life advert's reward; absent in narrow tests.
  LifeManager* _lifeManager = nullptr;
  ResourceManager* _resourceManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  std::vector<AdNetworkSdkManager*> _providers;
  // Absent in narrow tests: then the first network that serves rewarded adverts plays them.
  const app::RemoteAdNetworksConfig* _remoteAdNetworksConfig = nullptr;
  server::ServerStorageManager* _serverStorageManager = nullptr;
  // The server's copy, read in this run or kept from an earlier one.
  std::unique_ptr<app::RemoteAdNetworksConfig> _serverRemoteConfig;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  const app::BuildConfigs* _buildConfigs = nullptr;
  std::vector<std::shared_ptr<PendingAd>> _pending;
};

}  // namespace tilvane::economy
