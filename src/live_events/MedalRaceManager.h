// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class MedalRaceManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Starts the event's level data afresh (a level left before any move).
  virtual void InitializeData() {}
  // Whether the map should open the medal-race popup first on return.
  virtual bool ShouldGoStraightToMedalRacePopup() { return false; }
};

}  // namespace tilvane::live_events
