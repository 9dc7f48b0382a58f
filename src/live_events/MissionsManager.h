// The step missions live event (first generation): while it runs, the player works through the steps of a
// mission from `MissionsConfigs`, one target at a time (pass levels, pass levels without losing, collect
// stars, collect season-pass items). A step whose target is reached leaves its reward to be opened after the
// win; claiming it goes on to the next step, and a decoration step's claim plays its decoration scenario on
// the idle map. It activates from `MissionsConfigs.minUnlockLevelNumber`; a new activation starts the
// mission from its first step. Its schedule is the `missionsData` block of the live general configuration,
// taken through the block's receiver; its records (and the step's progress) live in LiveOpsData.
//
// The event runs in the main levels and the NL levels only. Bound once for the application (and once more,
// unbound to any data, in a level scope that runs without the application's: there it is never active).
// Main thread only.
#pragma once
#include <functional>
#include <map>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "app/config/MissionsConfigs.h"
#include "live_events/framework/LiveEventManager.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::analytics {
class IMissionsEventEmitter;
}

namespace tilvane::live_events {

class ILiveEventScreens;

class MissionsManager : public LiveEventManager<LiveEventServerData> {
 public:
  ~MissionsManager() override;
  void Inject(di::Injector& in);
  void Initialize() override;

  // Takes a block only when its startTime and endTime are above 0, and re-initialises the event.
  void SaveLiveEventData(const LiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return true; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::Missions; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override { return IsMissionsActiveInContext(context); }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsMissionsActiveInContext(context);
  }
  bool IsMissionsActiveInContext(app::CoreLevelContext context) const {
    return IsEventActive() && (context == app::CoreLevelContext::Main || context == app::CoreLevelContext::NL);
  }

  // While the event runs and the current step counts `type`: adds `value` to the step's progress, and when
  // the target is reached leaves the step's reward to be opened. PassLevelWithoutLoosing with 0 (a loss)
  // starts that step's count again. Virtual for the level tests that only watch the calls.
  virtual void CheckStepTarget(app::MissionTargetType type, int value);

  // The step the player is on; null without a mission to play.
  const app::MissionStep* CurrentStep() const;
  int CurrentStepIndex() const;
  // The current step's reward type as stored (2: a chest whose contents are not listed); 0 without a step.
  int CurrentStepRewardType() const;
  int CurrentStepCollectedTarget() const;
  bool IsFinalStep() const;
  // The current step's reward has been claimed: the event goes on to the next step (a decoration step first
  // leaves its scenario to be played on the idle map).
  void OnRewardClaimed();

  // A step reward waits to be opened after the win (run-time only, as the win screen opens it at once).
  bool ShouldOpenReward = false;

  // A decoration was earned and its scenario waits for the idle map.
  bool ShouldGetDecorativeItem() const { return _shouldGetDecorativeItem; }
  void SetShouldGetDecorativeItem(bool value) { _shouldGetDecorativeItem = value; }
  // Plays the earned decoration's scenario task on the map (the missions' task context), clears the flag
  // and runs `onComplete` once it has played.
  void RunDecorationScenario(const std::function<void()>& onComplete);

 private:
  void GoToNextStep();
  const app::Mission* CurrentMission() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::MissionsConfigs* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  ILiveEventScreens* _screens = nullptr;
  analytics::IMissionsEventEmitter* _emitter = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  bool _shouldGetDecorativeItem = false;
  int _decorationScenarioNumber = 0;
};

}  // namespace tilvane::live_events
