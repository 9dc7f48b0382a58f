// The lucky wheel: a wheel per step (LuckyWheelConfigs.steps) of weighted fields, a free spin that recharges
// over the server's time and an advert spin. The wheel climbs a step with each spin; a free spin starts it
// again from the first. Application-wide, main thread only.
//
// The sponsor's wheel (SponsoredMode) uses the sponsor's configuration: it is in use while the wheel's
// sponsoring is active and its pictures are downloaded, as found each time the wheel's state is checked.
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
class IEconomyAnalytics;
class IEconomyUI;
class LuckyWheelSponsoringManager;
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

  // The sponsor's wheel is in use (see UpdateSponsoredMode).
  bool SponsoredMode = false;
  // SponsoredMode becomes whether the wheel's sponsoring is active with its content downloaded.
  void UpdateSponsoredMode();
  // The configuration of the sponsor's wheel when `sponsored`, else the game's.
  const app::LuckyWheelConfigs& GetConfigs(bool sponsored) const;
  // The main level has reached the activation level of the current mode's configuration.
  bool IsLuckyWheelActive() const;
  // With the server's time known: the opening times are remembered, a free spin is made available once the
  // server time since the last free spin reaches the recharge time (whole minutes), the wheel goes back to its
  // first step while a free spin waits, the advert spin is asked again of the advert zone LuckyWheel, and
  // onAvailable runs. Without it, onFailure runs.
  void CheckLuckyWheelState(const std::function<void()>& onAvailable, const std::function<void()>& onFailure);
  // The wheel's button: with the loading overlay up, checks the wheel's state (CheckLuckyWheelState); when the
  // server's time is known `showWheelPopup` runs (the caller's popup queue opens the wheel) and the overlay
  // ends, otherwise the overlay ends and the no-connection message shows.
  void ShowPopup(const std::function<void()>& showWheelPopup);
  // From now until the free spin has recharged: the last free spin's local time plus the recharge time, less
  // now; zero or negative once it is available.
  std::chrono::seconds GiveRemainingTime() const;
  // The same as "hh:mm:ss", never below "00:00:00".
  std::string GiveRemainingTimeString() const;

  // A spin has stopped on field `fieldNumber`: the wheel climbs a step (up to its last); the spin used is the
  // free one when the wheel stood at its first step, else the advert one while it is available (the wheel then
  // stays on its step). A resource field's item, or a chest's items of one possibility drawn by weight (see
  // PickChest), are granted and then shown on the rewards canvas (granted first, so that a game closed on the
  // canvas keeps them); a custom field opens the custom-prize screen with the sponsor's reward picture and
  // the field's message and grants nothing. onRewardGiven runs once the canvas has closed, or once the
  // custom-prize screen is gone.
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
  IEconomyUI* _ui = nullptr;
  IEconomyAnalytics* _analytics = nullptr;
  LuckyWheelSponsoringManager* _sponsoring = nullptr;
  // The times the wheel was last opened, by the device and by the server.
  std::optional<app::DateTime> _openingLocalTime;
  std::optional<app::DateTime> _openingServerTime;
};

}  // namespace tilvane::economy
