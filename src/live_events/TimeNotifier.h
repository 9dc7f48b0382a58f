// Application-wide object of the live events; it runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class TimeNotifier : public di::ITickable {
 public:
  void Tick() override;
};

}  // namespace tilvane::live_events
