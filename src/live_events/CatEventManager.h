// The cat live event (first generation): a path of steps (ProgressionEventsConfig.catEventMaximumStep), each
// won cat level one step further, with flowers as the tries of a level (a lost level takes one; with none
// left the path starts over). It activates from the configured level and story task; an activation starts
// the path at step 1 with a full set of flowers. Its schedule is the `catServerData` block of the live
// general configuration, taken through the block's receiver; its records live in ProgressionEventsData.
//
// Bound once for the application; main thread only.
#pragma once
#include <map>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::app {
struct ProgressionEventsConfig;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}

namespace tilvane::live_events {

class NewSquidGameMissionsManager;
class SquidGameMissionsManager;

class CatEventManager : public LiveEventManager<LiveEventServerData> {
 public:
  ~CatEventManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  void SaveLiveEventData(const LiveEventServerData& data) override;
  // "step", "lastSubmittedStep", "lastRewardedStep" (decimal) set those records; other keys are ignored.
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::Cat; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return IsEventActive() && context == app::CoreLevelContext::CatEvent;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsEventActiveInContext(context);
  }

  // A won cat level: while the event runs and the path has steps left, one step on (and the squid-game
  // mission of the cat event counts it); reaching the last step raises OnLastStepReached.
  void IncrementStep();
  // A lost cat level takes a flower, when one is left, and restarts the flowers' refill clock.
  void ConsumeFlower();
  // No flower left: the path starts over (flowers 0, step 1) and the attempt is counted.
  void ResetProgression();

  int Step() const;
  int Flowers() const;
  int Attempts() const;
  int MaximumStep() const;

  core::Event<> OnLastStepReached;

  void SetPlayerPrefs(storage::PlayerPrefsManager* prefs, const app::ProgressionEventsConfig* config) {
    _playerPrefsManager = prefs;
    _config = config;
  }

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ProgressionEventsConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  SquidGameMissionsManager* _squidGameMissions = nullptr;
  NewSquidGameMissionsManager* _newSquidGameMissions = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::live_events
