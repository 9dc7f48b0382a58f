// Application-wide object of the live events; it starts with the application, runs every frame, ends with the
// application.
// Its behaviour arrives with its feature. Until then it offers the parrot's progression as a level reads it:
// the step the player has reached and the reward of a step, both empty.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

// One step of the parrot's progression: the extra moves a level starts with once the step is passed.
struct ParrotStep {
  int move = 0;
};

class ParrotEventManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // The step the player has reached; 0 before the first.
  virtual int CurrentStep() const { return 0; }
  virtual ParrotStep GetStep(int) const { return {}; }
  // Until the event arrives, a level loss is only counted here.
  void ResetStep() { ++ResetStepCalls; }
  int ResetStepCalls = 0;
  void IncrementStep() { ++IncrementStepCalls; }
  int IncrementStepCalls = 0;
};

}  // namespace tilvane::live_events
