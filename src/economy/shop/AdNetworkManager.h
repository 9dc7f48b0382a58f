// Rewarded adverts of the game's advert zones: whether a zone may be offered now (its segment's limits and
// the zone's own condition), and playing it through the current advert network, claiming the zone's reward
// when it was watched to the end. Application-wide, main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/ShopItem.h"
#include "app/config/CoreLevelContext.h"
#include "app/services/DateTime.h"
#include "platform/di/Lifecycle.h"
#include "storage/AdZone.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
class AnalyticsServiceHelper;
}  // namespace tilvane::analytics
namespace tilvane::app {
struct AdNetworkConfig;
struct AdZoneSegmentConfig;
class IsolateModeManager;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::economy {

class ILevelPresence;

class AdNetworkSdkManager;

class AdNetworkManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override {}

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

  // Plays a rewarded advert of the zone through the current network (nothing happens without one) and
  // reports the request; when it is watched to its reward the zone's reward is claimed and onComplete runs.
  virtual void ShowRewardedAd(storage::AdZone adZone, std::function<void()> onComplete);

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
  AdNetworkSdkManager* CurrentProvider() const;
  void ClaimReward(storage::AdZone adZone);
  void RecordUse(storage::AdZone adZone, bool countUse);
  bool HasZoneCondition(storage::AdZone adZone, const app::AdZoneSegmentConfig& config,
                        std::optional<app::CoreLevelContext> context);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  analytics::AnalyticsServiceHelper* _analyticsServiceHelper = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;
  const app::AdNetworkConfig* _adNetworkConfig = nullptr;
  storage::IPlayerCohort* _playerCohort = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  ILevelPresence* _levelPresence = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  std::vector<AdNetworkSdkManager*> _providers;
};

}  // namespace tilvane::economy
