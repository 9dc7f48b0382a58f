// The daily reward: a 7-day cycle of rewards (ShopPackages.DailyRewards) taken one a day; the streak is the
// saved RewardData.DailyRewardDaysInARow, 0 to 6. Application-wide, main thread only.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {
class NotificationManager;
class ResourceEventEmitter;
}
namespace tilvane::app {
class ServerTimeManager;
struct ShopPackages;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class RewardManager;

class DailyRewardManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // Grants the streak's entry, advances the streak (after the seventh day the cycle starts again at the
  // first), stores the time of the reward (the server's when known, else the device's), clears
  // HasDailyReward and reschedules the local notifications.
  void GrantDailyReward();

  // Whether the daily reward popup was shown in this run of the application.
  bool IsDailyRewardShown = false;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ShopPackages* _shopPackages = nullptr;
  RewardManager* _rewardManager = nullptr;
  app::ServerTimeManager* _serverTimeManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  analytics::ResourceEventEmitter* _resourceEvents = nullptr;
};

}  // namespace tilvane::economy
