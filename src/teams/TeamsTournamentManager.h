// Application-wide object of the teams; it starts with the application, runs every frame.
// Its behaviour arrives with its feature.
#pragma once
#include <functional>

#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamsTournamentManager : public di::IInitializable, public di::ITickable {
 public:
  void Initialize() override;
  void Tick() override;

  // The player left the team. Until the tournament arrives, only counted; virtual so tests see the order.
  virtual void OnTeamLeft() { ++TeamLeftCalls; }
  int TeamLeftCalls = 0;

  // Until the tournament arrives, won levels are only counted here; the caller does not wait for onComplete.
  void OnLevelWin(const std::function<void()>& onComplete) {
    ++LevelWins;
    if (onComplete) onComplete();
  }
  int LevelWins = 0;

  // Whether the tournament runs now (its client data's isActive); until it arrives, what a test or tool sets.
  bool CheckEventActivation() { return IsActive; }
  bool IsEventActive() const { return IsActive; }
  bool IsActive = false;
};

}  // namespace tilvane::teams
