// The records of the two team leaderboards: their configuration objects (public server storage), the
// metadata of their rows and the top-players join's parameters.
#pragma once
#include <string>

#include "app/config/TournamentSpecs.h"

namespace tilvane::teams {

// A board's shape as its configuration object gives it.
struct TeamLeaderboardSpecs {
  int type = 0;
  int category = 0;
  int maxSize = 0;
  int numberOfTopPlayerRecords = 0;    // rows the board shows
  int numberOfRecordsAroundOwner = 0;

  app::TournamentSpecs ToTournamentSpecs() const {
    return {type, category, maxSize, numberOfTopPlayerRecords, numberOfRecordsAroundOwner};
  }

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("type", self.type);
    field("category", self.category);
    field("maxSize", self.maxSize);
    field("numberOfTopPlayerRecords", self.numberOfTopPlayerRecords);
    field("numberOfRecordsAroundOwner", self.numberOfRecordsAroundOwner);
  }
};

// "team"/"top_teams_tournament_config".
struct TeamTopTeamsLeaderboardConfig {
  std::string id;
  TeamLeaderboardSpecs specs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("id", self.id);
    field("specs", self.specs);
  }
};

// "team"/"top_players_tournament_config".
struct TeamTopPlayersLeaderboardConfig {
  std::string id;
  TeamLeaderboardSpecs specs;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("id", self.id);
    field("specs", self.specs);
  }
};

// The metadata of a top-teams row.
struct TeamTopTeamsLeaderboardMetaData {
  std::string teamName;
  std::string teamAvatarId;  // a badge id as decimal text
  int memberCount = 0;
  std::string teamId;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("teamName", self.teamName);
    field("teamAvatarId", self.teamAvatarId);
    field("memberCount", self.memberCount);
    field("teamId", self.teamId);
  }
};

// The metadata of a top-players row.
struct TeamTopPlayersLeaderboardMetaData {
  std::string displayName;
  int level = 0;
  std::string teamName;
  std::string teamAvatarId;
  std::string teamId;
  std::string userAvatar;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("displayName", self.displayName);
    field("level", self.level);
    field("teamName", self.teamName);
    field("teamAvatarId", self.teamAvatarId);
    field("teamId", self.teamId);
    field("userAvatar", self.userAvatar);
  }
};

// The metadata of the top-players join.
struct TeamTopPlayersTournamentParameters {
  int level = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("level", self.level);
  }
};

}  // namespace tilvane::teams
