// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "live_events/BaseSeasonPassManager.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class SeasonPassManager : public BaseSeasonPassManager, public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;
};

}  // namespace tilvane::live_events
