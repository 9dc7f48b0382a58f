// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class PrizeInBoxManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Whether the event runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsActive = false;
  // Whether the event's popup was shown to the player for this event.
  bool IsEventShown = false;
};

}  // namespace tilvane::live_events
