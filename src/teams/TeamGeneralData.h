// Application-wide object of the teams; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

class TeamGeneralData : public di::IInitializable {
 public:
  void Initialize() override;

  // Whether the player belongs to a team; until the teams arrive, what a test or tool sets.
  bool IsInTeam = false;
  // Whether the player's team data has arrived, and whether it was ever asked for. Until the teams arrive,
  // asking only records that it was asked.
  bool HasTeamData = false;
  bool HasFetchedTeamData = false;
  void FetchTeamData() { HasFetchedTeamData = true; }
};

}  // namespace tilvane::teams
