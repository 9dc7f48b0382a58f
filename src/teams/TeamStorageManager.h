// Application-wide object of the teams; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamStorageManager : public di::IInitializable {
 public:
  void Initialize() override;

  // Reads the player's team from the backend again. Until the teams arrive, only counted.
  void FetchTeamData() { ++FetchTeamDataCalls; }
  int FetchTeamDataCalls = 0;
};

}  // namespace tilvane::teams
