// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "app/config/MissionsConfigs.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class MissionsManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, the step targets are only recorded.
  void CheckStepTarget(app::MissionTargetType type, int value) { StepTargets.emplace_back(type, value); }
  std::vector<std::pair<app::MissionTargetType, int>> StepTargets;
};

}  // namespace tilvane::live_events
