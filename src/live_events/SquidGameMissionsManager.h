// Application-wide object of the live events; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::live_events {

class SquidGameMissionsManager : public di::IInitializable {
 public:
  void Initialize() override;
};

}  // namespace tilvane::live_events
