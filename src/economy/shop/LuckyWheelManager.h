// The lucky wheel: a wheel per step (LuckyWheelConfigs.steps) of weighted fields, a free spin that recharges
// over the server's time and an advert spin. The wheel climbs a step with each spin; a free spin starts it
// again from the first. Application-wide, main thread only.
//
// The sponsor's wheel (SponsoredMode) uses the sponsor's configuration when it has one; until the sponsors'
// records carry a wheel, it is the game's.
#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/LuckyWheelConfigs.h"
#include "app/services/DateTime.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::analytics {
class NotificationManager;
}
namespace tilvane::app {
class ServerTimeManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class AdNetworkManager;
class RewardManager;

class LuckyWheelManager : public di::IInitializable, public di::IDisposable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  // The sponsored lucky-wheel task: active, not yet seen and with its content downloaded. Until sponsoring
  // arrives with its feature, what a test or tool sets; playing it completes at once and marks it seen.
  bool IsRemoteTaskActive = false;
  bool IsRemoteTaskSeen = false;
  bool IsRemoteTaskReady = false;
  bool ShouldPlayRemoteTask() const { return IsRemoteTaskActive && !IsRemoteTaskSeen && IsRemoteTaskReady; }
  void PlayRemoteTask(const std::function<void()>& onComplete) {
    IsRemoteTaskSeen = true;
    if (onComplete) onComplete();
  }

  // The sponsor's wheel is in use.
  bool SponsoredMode = false;
  // The configuration of the sponsor's wheel when `sponsored`, else the game's.
  const app::LuckyWheelConfigs& GetConfigs(bool sponsored) const;
  // The main level has reached the activation level of the current mode's configuration.
  bool IsLuckyWheelActive() const;
  // With the server's time known: the opening times are remembered, a free spin is made available once the
  // server time since the last free spin reaches the recharge time (whole minutes), the wheel goes back to its
  // first step while a free spin waits, the advert spin is asked again of the advert zone LuckyWheel, and
  // onAvailable runs. Without it, onFailure runs.
  void CheckLuckyWheelState(const std::function<void()>& onAvailable, const std::function<void()>& onFailure);
  // From now until the free spin has recharged: the last free spin's local time plus the recharge time, less
  // now; zero or negative once it is available.
  std::chrono::seconds GiveRemainingTime() const;
  // The same as "hh:mm:ss", never below "00:00:00".
  std::string GiveRemainingTimeString() const;

  // A spin has stopped on field `fieldNumber`: the wheel climbs a step (up to its last); the spin used is the
  // free one when the wheel stood at its first step, else the advert one while it is available (the wheel then
  // stays on its step). A resource field grants its item, a chest the items of one possibility drawn by weight
  // (see PickChest); a custom field grants nothing here. onRewardGiven runs once the reward is granted.
  void GrantLuckyWheelReward(bool sponsored, const app::ShopItem& reward, const std::vector<app::ChestItem>& chestItems,
                             app::FieldType fieldType, const std::function<void()>& onRewardGiven, int fieldNumber);
  // The possibility a draw (1 to the weight sum - 1) picks: the first whose running sum of weights reaches
  // it, else the last. Null for an empty list.
  static const app::ChestItem* PickChest(const std::vector<app::ChestItem>& chestItems, int draw);

  // Until the wheel's screen arrives, what a test or tool sets: the check answers as if the server's time
  // were known when IsAvailable is set.
  bool IsAvailable = false;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::LuckyWheelConfigs* _configs = nullptr;
  RewardManager* _rewardManager = nullptr;
  AdNetworkManager* _adNetworkManager = nullptr;
  app::ServerTimeManager* _serverTimeManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  // The times the wheel was last opened, by the device and by the server.
  std::optional<app::DateTime> _openingLocalTime;
  std::optional<app::DateTime> _openingServerTime;
};

}  // namespace tilvane::economy
