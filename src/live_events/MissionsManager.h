// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/MissionsConfigs.h"
#include "app/config/CoreLevelContext.h"
#include <functional>

#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class MissionsManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, the step targets are only recorded.
  void CheckStepTarget(app::MissionTargetType type, int value) { StepTargets.emplace_back(type, value); }
  std::vector<std::pair<app::MissionTargetType, int>> StepTargets;

  // Until the event arrives it runs, and a won level has a step reward to open, when a test or tool says.
  bool IsActive = false;
  bool ShouldOpenReward = false;
  // The reward type of the current step (2: a chest whose contents are not listed) and whether it is the last.
  int CurrentStepRewardType = 0;
  bool IsFinalStep = false;
  // The event runs in the main levels and the NL levels only.
  bool IsEventActiveInContext(app::CoreLevelContext context) const {
    return IsActive && (context == app::CoreLevelContext::Main || context == app::CoreLevelContext::NL);
  }
  // The current step's reward has been claimed: the event goes on to the next step.
  void ClaimCurrentStep() {
    ClaimedSteps.push_back(CurrentStep);
    ++CurrentStep;
    ShouldOpenReward = false;
  }
  int CurrentStep = 0;
  std::vector<int> ClaimedSteps;

  // A decorative item was earned and its scenario waits for the idle map. Until the scenario arrives with the
  // event, running it only clears the flag and completes at once.
  bool ShouldGetDecorativeItem() const { return _shouldGetDecorativeItem; }
  void SetShouldGetDecorativeItem(bool value) { _shouldGetDecorativeItem = value; }
  void RunDecorationScenario(const std::function<void()>& onComplete) {
    _shouldGetDecorativeItem = false;
    ++DecorationScenariosRun;
    if (onComplete) onComplete();
  }
  int DecorationScenariosRun = 0;

 private:
  bool _shouldGetDecorativeItem = false;
};

}  // namespace tilvane::live_events
