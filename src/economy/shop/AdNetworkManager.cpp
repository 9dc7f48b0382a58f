#include "economy/shop/AdNetworkManager.h"

#include <algorithm>
#include <string>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/AnalyticsServiceHelper.h"
#include "app/services/IsolateModeManager.h"
#include "app/config/TimeStruct.h"
#include "app/config/AdNetworkConfig.h"
#include "economy/shop/AdNetworkSdkManager.h"
#include "economy/shop/ILevelPresence.h"
#include "app/config/CohortEntities.h"
#include "storage/IPlayerCohort.h"
#include "app/services/PreLevelData.h"
#include "platform/core/Random.h"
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

void AdNetworkManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_analyticsServiceHelper)(_isolateModeManager)(_adNetworkConfig)(_playerCohort)(_preLevelData)(
      _levelPresence)(_analyticsEventEmitter)(_providers);
}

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
  if (rewardData.HasAdLuckyWheel()) rewardData.SetHasAdLuckyWheel(false);
  if (_isolateModeManager->IsIOSIsolateModeActive()) return true;

  const app::AdZoneSegmentConfig* config = GetAdZoneSegmentConfig(adZone);
  if (config == nullptr) return false;
  if (!HasUnlockLevelCondition(*config)) return false;
  if (_playerPrefsManager->ResourcesData->Coins() > config->maxCoin) return false;

  storage::AdNetworkData& adData = *_playerPrefsManager->AdNetworkData;
  storage::AdZoneData& use = adData.GetAdZoneData(adZone);
  const std::int64_t now = (serverTime ? *serverTime : app::DateTime::Now()).ToUniversalTime().Ticks;
  const std::int64_t sinceLastUse = now - storage::BinaryDate::ToDateTime(use.lastUsedTime).ToUniversalTime().Ticks;
  // The day's count starts again once a whole day has passed since the last advert.
  if (sinceLastUse >= app::DateTime::TicksPerDay && use.usedInADayCount != 0) adData.SetUsedInADayCount(use, 0);
  if (use.usedInADayCount >= config->maxShowCountInDayPrimary + config->maxShowCountInDayAlternative) return false;
  const std::int64_t wait = app::TimeStruct::GetTimeSpan(config->interRequestTime).count() * app::DateTime::TicksPerSecond;
  if (sinceLastUse <= wait) return false;
  if (_analyticsServiceHelper->GetUserPurchase() > config->maxPurchase) return false;
  return HasZoneCondition(adZone, *config, coreLevelContext);
}

bool AdNetworkManager::HasZoneCondition(AdZone adZone, const app::AdZoneSegmentConfig& config,
                                        std::optional<app::CoreLevelContext> context) {
  const bool isMedalRace = context == app::CoreLevelContext::MedalRace;
  const auto mainLosses = [this] {
    return _playerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::Main).loseCountInCurrentLevel;
  };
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
      return !isMedalRace && core::Random::Value() <= config.customParameter;
    default:
      return true;
  }
}

AdNetworkSdkManager* AdNetworkManager::CurrentProvider() const {
  for (AdNetworkSdkManager* provider : _providers)
    if (provider->ServesRewardedAdverts()) return provider;
  return nullptr;
}

void AdNetworkManager::ShowRewardedAd(AdZone adZone, std::function<void()> onComplete) {
  AdNetworkSdkManager* provider = CurrentProvider();
  if (provider == nullptr) return;
  _analyticsEventEmitter->AdNetwork().OnAdRequest(adZone, provider->Network());
  provider->ShowRewardedAd(std::string(storage::AdZoneName(adZone)),
                           [this, adZone, onComplete = std::move(onComplete)](bool rewarded) {
                             if (!rewarded) return;
                             if (adZone == AdZone::PreLevelExtraMove) {
                               GivePreLevelExtraMoveAdReward(onComplete);
                               return;
                             }
                             ClaimReward(adZone);
                             if (onComplete) onComplete();
                           });
}

void AdNetworkManager::ClaimReward(AdZone adZone) {
  switch (adZone) {
    case AdZone::ExtraMove:
    case AdZone::ExtraGem:
      RecordUse(adZone, true);
      break;
    case AdZone::FreeRainbow:
      if (_levelPresence->IsInLevel()) {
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
  adData.SetLastUsedTime(use, storage::BinaryDate::LocalNow());
  if (countUse) adData.SetUsedInADayCount(use, use.usedInADayCount + 1);
}

void AdNetworkManager::GivePreLevelExtraMoveAdReward(const std::function<void()>& callback) {
  if (callback) callback();
  _preLevelData->HasReceivedAdRewardedPreLevelExtraMove = true;
}

bool AdNetworkManager::HasGeneralTaskListAdCondition() {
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
  chosen->RequestNativeBanner(std::string(storage::AdZoneName(storage::AdZone::TaskListNativeBanner)),
                              [chosen, ready = std::move(onAdReady)](std::string responseId) {
                                if (ready) ready(std::move(responseId), chosen);
                              });
}

void AdNetworkManager::ShowNativeBannerAd(const std::string& responseId,
                                          std::function<void(std::string, std::string, std::string, std::string)> showAd,
                                          AdNetworkSdkManager* provider) {
  if (provider == nullptr || std::find(_providers.begin(), _providers.end(), provider) == _providers.end()) return;
  const auto banner = provider->GetNativeBanner(responseId);
  if (!banner || !showAd) return;
  showAd(banner->title, banner->description, banner->callToAction, banner->icon);
}

}  // namespace tilvane::economy
