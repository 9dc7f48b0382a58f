// Application-wide object of the teams; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamChestManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;
};

}  // namespace tilvane::teams
