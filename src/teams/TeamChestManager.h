// Application-wide object of the teams; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamChestManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // The player left the team. Until the team chest arrives, only counted; virtual so tests see the order.
  virtual void OnTeamLeft() { ++TeamLeftCalls; }
  int TeamLeftCalls = 0;

  // Until the event arrives, the contexts of won levels are only recorded here.
  void OnLevelWin(app::CoreLevelContext context) { LevelWins.push_back(context); }
  std::vector<app::CoreLevelContext> LevelWins;

  // Whether the event runs now (its client data's isActive); until the event arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsActive = false;
};

}  // namespace tilvane::teams
