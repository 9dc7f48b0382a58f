// The rocket-cannon live event (first generation): while it runs, every explosive fired in a Main level
// charges the cannon, and the wins in a row decide how many paper planes a full cannon fires
// (min(consecutive wins, 3) × `oneWinIncrease`). It activates from `RocketCannonConfig.unlockLevel`; a new
// activation starts the streak at 1. Its schedule is the `rocketCannonData` block of the live general
// configuration, taken through the block's receiver; its records live in ProgressionEventsData.
//
// Bound once for the application (and once more in a level scope that runs without the application's);
// main thread only.
#pragma once
#include <map>
#include <optional>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
struct RocketCannonConfig;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}

namespace tilvane::live_events {

class RocketCannonManager : public LiveEventManager<LiveEventServerData> {
 public:
  // Most consecutive wins that still add planes.
  static constexpr int MaxWinSteps = 3;

  ~RocketCannonManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;
  // A forced state (SetEventState) holds: the schedule's timer does not run.
  void Tick() override {
    if (!_forcedOneWinIncrease) LiveEventManager::Tick();
  }

  void SaveLiveEventData(const LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::RocketCannon; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return IsEventActive() && context == app::CoreLevelContext::Main;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return ConsecutiveWins() >= 1 && IsEventActiveInContext(context);
  }

  int ConsecutiveWins() const;
  int GetNumberOfRockets() const;
  // The piece's weight on the charge bar; throws std::invalid_argument ("a forbidden item is sent into
  // increaseChargeBar method") for a piece that does not charge it.
  float GetExplosiveItemWeight(int explosionType) const;
  // The sum of the pieces' weights over `weightSum`.
  float GetChargerIncreasePercentage(const std::vector<int>& explosives) const;
  // The share of the charge one explosive adds; 0 for a piece that does not charge the cannon.
  float GetExplosiveShare(int explosionType) const;

  // A level lost in Main ends the streak; a level won where the event runs adds to it.
  void CutWinStreak();
  void IncreaseWinStreak(app::CoreLevelContext context);

  // Forces the event's state and its numbers, for tests and tools that run without a schedule; the state
  // then holds until the next schedule arrives.
  void SetEventState(bool isActive, int oneWinIncrease, std::map<int, float> explosiveShares);

 private:
  int OneWinIncrease() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::RocketCannonConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::optional<int> _forcedOneWinIncrease;
  std::optional<std::map<int, float>> _forcedShares;
  std::uint64_t _reinitializeSubscription = 0;
  int _localWins = 0;  // without saved data
};

}  // namespace tilvane::live_events
