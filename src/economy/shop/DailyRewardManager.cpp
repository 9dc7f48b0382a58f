/*
 * Hands out one entry of the reward cycle per call and moves the saved state on. The streak is
 * read once and then serves for the entry, the analytics day and the next streak; notifications
 * are rescheduled last, after the saved state has changed. HasDailyReward is not consulted, so the
 * caller decides whether a reward is due.
 */
#include "economy/shop/DailyRewardManager.h"

#include <optional>

#include "analytics/NotificationManager.h"
#include "analytics/ResourceEventEmitter.h"
#include "app/config/ShopPackages.h"
#include "app/services/DateTime.h"
#include "app/services/ServerTimeManager.h"
#include "economy/shop/RewardManager.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"

namespace tilvane::economy {

void DailyRewardManager::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_shopPackages)(_rewardManager).Optional(_serverTimeManager).Optional(_notificationManager).Optional(_resourceEvents);
}

void DailyRewardManager::Initialize() {}
void DailyRewardManager::Dispose() {}

void DailyRewardManager::GrantDailyReward() {
  storage::RewardData& rewardData = *_playerPrefsManager->RewardData;
  // A saved streak outside 0..6 (outside input) counts from the start of the cycle.
  int streak = rewardData.DailyRewardDaysInARow();
  if (streak < 0 || streak >= static_cast<int>(app::ShopPackages::DailyRewardCycle)) streak = 0;
  const std::vector<app::ShopItem>& items = _shopPackages->GetDailyReward(streak).RewardItems;
  _rewardManager->GrantRewards(items);
  if (_resourceEvents != nullptr) _resourceEvents->SourceResourcesFromDailyReward(streak + 1, items);
  // The wrap keeps the stored value within 0..6: a streak of 2 grants entry 2, reports day 3 and
  // stores 3, while 6 reports day 7 and stores 0.
  rewardData.SetDailyRewardDaysInARow(streak + 1 >= static_cast<int>(app::ShopPackages::DailyRewardCycle) ? 0 : streak + 1);
  std::optional<app::DateTime> now;
  if (_serverTimeManager != nullptr) now = _serverTimeManager->GetDateTime(true);
  rewardData.SetLastDailyRewardTime((now ? *now : app::DateTime::Now()).ToBinary());
  rewardData.SetHasDailyReward(false);
  if (_notificationManager != nullptr) _notificationManager->ScheduleNotificationsNow();
}

}  // namespace tilvane::economy
