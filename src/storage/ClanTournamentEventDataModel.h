// The stored shape of a team tournament of the first generation: its event records, tournament id, the
// team's metadata and the members' scores.
#pragma once
#include <string>
#include <vector>

#include "storage/LiveEventClientData.h"
#include "storage/LiveEventServerData.h"

namespace tilvane::storage {

struct ClanTournamentUserScore {
  std::string userId;
  int score = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("userId", self.userId);
    field("score", self.score);
  }
};

struct ClanTournamentMetadata {
  std::string clanName;
  std::string clanAvatar;
  std::vector<ClanTournamentUserScore> userScores;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("clanName", self.clanName);
    field("clanAvatar", self.clanAvatar);
    field("userScores", self.userScores);
  }
};

struct ClanTournamentEventDataModel {
  live_events::LiveEventClientData clanTournamentClientData;
  live_events::LiveEventServerData clanTournamentServerData;
  std::string tournamentId;
  ClanTournamentMetadata metadata;
  bool isRewardClaimed = false;
  bool isTutorialShown = false;
  bool doesUserChangedHisGroup = false;  // stored and read back; nothing here changes it

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("clanTournamentClientData", self.clanTournamentClientData);
    field("clanTournamentServerData", self.clanTournamentServerData);
    field("tournamentId", self.tournamentId);
    field("metadata", self.metadata);
    field("isRewardClaimed", self.isRewardClaimed);
    field("isTutorialShown", self.isTutorialShown);
    field("doesUserChangedHisGroup", self.doesUserChangedHisGroup);
  }
};

}  // namespace tilvane::storage
