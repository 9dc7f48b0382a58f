// Application-wide object of the live events; it starts with the application, runs every frame, ends with the
// application.
// Its behaviour arrives with its feature. Until then it offers the parrot's progression as a level reads it:
// the step the player has reached and the reward of a step, both empty, and it is active only where a test or
// tool says so.
#pragma once
#include <cstdint>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

// An explosive the parrot brings to the board; explosiveItemType is the board's explosion kind, by its
// stored number.
struct ProgressionEventItem {
  std::int32_t explosiveItemType = 0;
};

// One step of the parrot's progression: the extra moves a level starts with once the step is passed, and the
// explosives it plants.
struct ParrotStep {
  int move = 0;
  std::vector<ProgressionEventItem> items;
};

class ParrotEventManager : public di::IInitializable, public di::ITickable, public di::IDisposable {
 public:
  void Initialize() override;
  void Tick() override;
  void Dispose() override;

  // The step the player has reached; 0 before the first.
  virtual int CurrentStep() const { return 0; }
  virtual ParrotStep GetStep(int) const { return {}; }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool flag) const {
    (void)flag;
    return IsActive && context == ActiveContext;
  }
  bool IsActive = false;
  // The event runs in a level of `context` (the context it was started for) while it is active.
  bool IsEventActiveInContext(app::CoreLevelContext context) const { return IsActive && context == ActiveContext; }
  // Whether the event runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  app::CoreLevelContext ActiveContext = app::CoreLevelContext::Main;
  // Until the event arrives, a level loss is only counted here.
  void ResetStep() { ++ResetStepCalls; }
  int ResetStepCalls = 0;
  void IncrementStep() { ++IncrementStepCalls; }
  int IncrementStepCalls = 0;
};

}  // namespace tilvane::live_events
