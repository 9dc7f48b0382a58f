/*
 * Runs the lucky wheel's state between openings and pays out its spins. CheckLuckyWheelState comes
 * first: it fixes the opening times, chooses the sponsored or own wheel and refreshes the saved
 * free and advert flags. GrantLuckyWheelReward then reads those flags and the saved step to tell
 * which kind of spin was made, stamps it with the opening times and hands out the prize. Both work
 * on the saved RewardData, so progress carries over to later openings. The countdown methods only
 * read the saved stamps.
 */
#include "economy/shop/LuckyWheelManager.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

#include "analytics/NotificationManager.h"
#include "app/config/TimeStruct.h"
#include "app/services/ServerTimeManager.h"
#include "app/services/LogHelper.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/IEconomyAnalytics.h"
#include "economy/shop/IEconomyUI.h"
#include "economy/shop/LuckyWheelSponsoringManager.h"
#include "economy/shop/RewardManager.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "server/SponsorConfig.h"
#include "storage/AdNetworkData.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"

namespace tilvane::economy {
namespace {

// Lets GetConfigs return a reference in every case; it must outlive the callers, hence the
// namespace scope.
const app::LuckyWheelConfigs kNoWheel{};

}  // namespace

void LuckyWheelManager::Inject(di::Injector& in) {
  // Only the player's save is required. The others may stay null, so each use tests its pointer
  // first.
  in(_playerPrefsManager)
      .Optional(_configs)
      .Optional(_rewardManager)
      .Optional(_adNetworkManager)
      .Optional(_serverTimeManager)
      .Optional(_notificationManager)
      .Optional(_ui)
      .Optional(_analytics)
      .Optional(_sponsoring);
}

void LuckyWheelManager::ShowPopup(const std::function<void()>& showWheelPopup) {
  if (_ui) _ui->StartLoading();
  // The lambdas capture by reference, which holds only because CheckLuckyWheelState runs one of
  // them before it returns. If the check ever became asynchronous, they would have to capture by
  // value.
  CheckLuckyWheelState(
      [&] {
        if (showWheelPopup) showWheelPopup();
        if (_ui) _ui->FinishLoading();
      },
      [&] {
        if (_ui == nullptr) return;
        _ui->FinishLoading();
        _ui->ShowNoConnection();
      });
}

void LuckyWheelManager::Initialize() {}
void LuckyWheelManager::Dispose() {}

// A sponsored request without a sponsor configuration falls back to the game's own wheel, then to
// the empty one.
const app::LuckyWheelConfigs& LuckyWheelManager::GetConfigs(bool sponsored) const {
  if (sponsored && _sponsoring != nullptr)
    if (const server::LuckyWheelSponsoringConfig* sponsor = _sponsoring->config()) return sponsor->luckyWheelConfigs;
  return _configs != nullptr ? *_configs : kNoWheel;
}

void LuckyWheelManager::UpdateSponsoredMode() {
  SponsoredMode = _sponsoring != nullptr && _sponsoring->IsContentReady();
}

bool LuckyWheelManager::IsLuckyWheelActive() const {
  if (_configs == nullptr && !SponsoredMode) return false;
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= GetConfigs(SponsoredMode).minLevelForActivation;
}

void LuckyWheelManager::CheckLuckyWheelState(const std::function<void()>& onAvailable,
                                             const std::function<void()>& onFailure) {
  std::optional<app::DateTime> serverTime;
  if (_serverTimeManager != nullptr) serverTime = _serverTimeManager->GetDateTime(false);
  // Without a server time, the device's clock stands in only while IsAvailable is set; otherwise
  // the check fails and no saved state is touched.
  if (!serverTime && IsAvailable) serverTime = app::DateTime::UtcNow();
  if (!serverTime) {
    if (onFailure) onFailure();
    return;
  }
  _openingLocalTime = app::DateTime::Now();
  _openingServerTime = *serverTime;
  // Must precede the recharge test below, which takes its recharge time from the wheel chosen
  // here.
  UpdateSponsoredMode();

  storage::RewardData& data = *_playerPrefsManager->RewardData;
  if (!data.HasFreeLuckyWheel()) {
    const auto recharge = std::chrono::duration_cast<std::chrono::minutes>(
        app::TimeStruct::GetTimeSpan(GetConfigs(SponsoredMode).freeRechargeTime));
    const std::int64_t since = serverTime->ToUniversalTime().Ticks -
                               storage::BinaryDate::ToDateTime(data.LastFreeWheelServerTime()).ToUniversalTime().Ticks;
    // Whole minutes, rounded down: with a recharge of 480 minutes, 479 minutes and 59 seconds
    // count as 479 and give no free spin yet. A saved time of 0 means no free spin was stamped, so
    // one is given at once.
    const std::int64_t sinceMinutes = since / (60 * app::DateTime::TicksPerSecond);
    if (data.LastFreeWheelServerTime() == 0 || sinceMinutes >= recharge.count()) data.SetHasFreeLuckyWheel(true);
  }
  // A free spin always starts at step 0, which is how GrantLuckyWheelReward recognizes it.
  if (data.HasFreeLuckyWheel()) data.SetLuckyWheelLevel(0);
  if (_adNetworkManager != nullptr) {
    const bool advert = _adNetworkManager->HasAdCondition(storage::AdZone::LuckyWheel, *serverTime);
    data.SetHasAdLuckyWheel(advert);
  }
  if (onAvailable) onAvailable();
}

// Measured on the device's clock and negative once the recharge has passed. Reaching zero gives
// nothing by itself: the free spin is given by CheckLuckyWheelState, on its own clock.
std::chrono::seconds LuckyWheelManager::GiveRemainingTime() const {
  const storage::RewardData& data = *_playerPrefsManager->RewardData;
  const std::int64_t last = storage::BinaryDate::ToDateTime(data.LastFreeWheelLocalTime()).ToUniversalTime().Ticks;
  const std::int64_t recharge =
      app::TimeStruct::GetTimeSpan(GetConfigs(SponsoredMode).freeRechargeTime).count() * app::DateTime::TicksPerSecond;
  const std::int64_t left = last + recharge - app::DateTime::UtcNow().Ticks;
  return std::chrono::seconds(left / app::DateTime::TicksPerSecond);
}

std::string LuckyWheelManager::GiveRemainingTimeString() const {
  const long long total = std::max<long long>(GiveRemainingTime().count(), 0);
  char text[32];
  // Hours are not wrapped into days: 3725 seconds give 01:02:05 and 360000 give 100:00:00.
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
  return text;
}

// Walks the running sum of the weights until it reaches the draw. With weights 10, 30 and 60, a
// draw of 25 passes 10 and stops at 40, the second chest. A draw beyond the sum gives the last
// chest. The result points into `chestItems`, so it lives only as long as that list.
const app::ChestItem* LuckyWheelManager::PickChest(const std::vector<app::ChestItem>& chestItems, int draw) {
  if (chestItems.empty()) return nullptr;
  int sum = 0;
  for (const app::ChestItem& chest : chestItems) {
    sum += chest.probability;
    if (sum >= draw) return &chest;
  }
  return &chestItems.back();
}

void LuckyWheelManager::GrantLuckyWheelReward(bool sponsored, const app::ShopItem& reward,
                                              const std::vector<app::ChestItem>& chestItems, app::FieldType fieldType,
                                              const std::function<void()>& onRewardGiven, int fieldNumber) {
  storage::RewardData& data = *_playerPrefsManager->RewardData;
  // Kept before the step moves on, because the kind of spin, the custom prize and the report all
  // belong to the step that was spun.
  const int stepBefore = data.LuckyWheelLevel();
  const int steps = static_cast<int>(GetConfigs(sponsored).steps.size());
  if (stepBefore < steps - 1) data.SetLuckyWheelLevel(stepBefore + 1);

  const app::DateTime localTime = _openingLocalTime.value_or(app::DateTime::Now());
  const app::DateTime serverTime = _openingServerTime.value_or(app::DateTime::UtcNow());
  if (stepBefore > 0 && data.HasAdLuckyWheel()) {
    // The advert spin: the wheel stays on its step.
    if (_playerPrefsManager->AdNetworkData) {
      storage::AdNetworkData& ads = *_playerPrefsManager->AdNetworkData;
      ads.SetLastUsedTime(ads.GetAdZoneData(storage::AdZone::LuckyWheel), localTime.ToBinary());
    }
    data.SetLastAdWheelLocalTime(localTime.ToBinary());
    data.SetLuckyWheelLevel(std::max(data.LuckyWheelLevel() - 1, 0));
  } else if (stepBefore == 0) {
    // The free spin is used up and the advert flag is raised without asking the advert manager;
    // the next CheckLuckyWheelState replaces that flag with the manager's answer when there is
    // one.
    data.SetHasFreeLuckyWheel(false);
    data.SetHasAdLuckyWheel(true);
    // Two stamps for two readers: the server time decides the next free spin, the local time
    // drives the countdown.
    data.SetLastFreeWheelServerTime(serverTime.ToBinary());
    data.SetLastFreeWheelLocalTime(localTime.ToBinary());
    if (_notificationManager != nullptr) _notificationManager->ScheduleNotificationsNow();
  }

  std::function<void()> given = onRewardGiven;
  // A custom prize puts nothing in the wallet and is not reported here; it is only shown, and the
  // callback goes with the screen.
  if (fieldType == app::FieldType::Custom) {
    std::string message;
    const auto& wheelSteps = GetConfigs(sponsored).steps;
    if (stepBefore >= 0 && stepBefore < steps && fieldNumber >= 0 &&
        fieldNumber < static_cast<int>(wheelSteps[stepBefore].fields.size()))
      message = wheelSteps[stepBefore].fields[fieldNumber].customRewardMessage;
    std::shared_ptr<render::Sprite> picture;
    if (_sponsoring != nullptr) picture = _sponsoring->GetRewardImage(stepBefore, fieldNumber);
    if (_ui != nullptr) {
      _ui->ShowLuckyWheelCustomPrize(std::move(picture), message, std::move(given));
    } else if (given) {
      given();
    }
    return;
  }

  std::vector<app::ShopItem> items;
  if (fieldType == app::FieldType::Resource) {
    items.push_back(reward);
  } else if (fieldType == app::FieldType::Chest) {
    int sum = 0;
    for (const app::ChestItem& chest : chestItems) sum += std::max(chest.probability, 0);
    // A whole number from 1 to the weight sum - 1: the draw never reaches the sum itself.
    const int draw = sum > 1 ? core::Random::Shared().Range(1, sum) : 1;
    // The chest's items are copied, so `items` does not depend on the caller's list.
    if (const app::ChestItem* chest = PickChest(chestItems, draw)) items = chest->chestItems;
  }
  // Granted before they are shown, so that a game closed on the rewards canvas keeps the prize; the spin ends
  // when the canvas closes.
  if (!items.empty() && _rewardManager != nullptr) _rewardManager->GrantRewards(items);
  if (!items.empty() && _analytics != nullptr) {
    // An exception escaping here would skip the canvas and the callback below, and the spin would
    // never end for the caller.
    try {
      // A sponsor's wheel is reported to the sponsor's events, which carry the prize as their sources.
      if (sponsored) {
        _analytics->SponsoredLuckyWheelRewardClaimed(stepBefore, items);
      } else {
        _analytics->SourceResourcesFromLuckyWheel(stepBefore, items);
      }
    } catch (const std::exception& e) {
      app::LogHelper::WriteError(std::string("[LuckyWheelManager]: the reward report failed: ") + e.what());
    }
  }
  // Reached with an empty list too, for instance from a chest field without chests, so that
  // `given` still gets its turn.
  if (_ui != nullptr) {
    _ui->ShowRewards(items, std::move(given));
  } else if (given) {
    given();
  }
}

}  // namespace tilvane::economy
