// Application-wide object of the teams; it starts with the application.
// Its behaviour arrives with its feature.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/di/Lifecycle.h"

namespace tilvane::teams {

// The part of a team's backend record that the map reads.
struct TeamMetaData {
  std::int64_t lastScoreSubmitted = 0;  // seconds since 1970 (UTC) of the team's last tournament score
};
struct Team {
  std::optional<TeamMetaData> metaData;
};

class TeamGeneralData : public di::IInitializable {
 public:
  // The player's team and whether the team feature has read it; until the teams arrive, what a test or tool sets.
  std::optional<Team> CurrentTeam;
  bool IsTeamFeatureInitialized = false;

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
