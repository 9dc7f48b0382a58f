// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class MedalRaceManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Starts the event's level data afresh (a level left before any move, or lost). Until the event arrives the
  // calls are only counted.
  virtual void InitializeData(const std::function<void()>& onComplete = {}) {
    ++InitializeDataCalls;
    if (onComplete) onComplete();
  }
  int InitializeDataCalls = 0;
  // Whether the map should open the medal-race popup first on return.
  virtual bool ShouldGoStraightToMedalRacePopup() { return false; }
};

}  // namespace tilvane::live_events
