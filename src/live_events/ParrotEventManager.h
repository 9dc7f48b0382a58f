// Application-wide object of the live events; it starts with the application, runs every frame, ends with the
// application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class ParrotEventManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // Until the event arrives, a level loss is only counted here.
  void ResetStep() { ++ResetStepCalls; }
  int ResetStepCalls = 0;
};

}  // namespace tilvane::live_events
