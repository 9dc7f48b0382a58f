// Application-wide object of the live events; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class CatEventManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // Until the event arrives, the flowers are counted here; the saved flowers are not touched.
  void ConsumeFlower() { ++ConsumedFlowers; }
  void ResetProgression() { ++ResetProgressionCalls; }
  int ConsumedFlowers = 0;
  int ResetProgressionCalls = 0;
  // Until the event arrives, the steps a won level advances are only counted here.
  void IncrementStep() { ++IncrementStepCalls; }
  int IncrementStepCalls = 0;

  // Whether the event runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsActive = false;
};

}  // namespace tilvane::live_events
