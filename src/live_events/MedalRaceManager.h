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

  // Until the event arrives, the data reads are only counted.
  void InitializeData(const std::function<void()>& onComplete = {}) {
    ++InitializeDataCalls;
    if (onComplete) onComplete();
  }
  int InitializeDataCalls = 0;
};

}  // namespace tilvane::live_events
