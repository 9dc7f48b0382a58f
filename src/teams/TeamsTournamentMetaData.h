// What a teams tournament row carries in its metadata text (outside input): a team's badge id, name and id,
// a player's leader flag, display name and profile avatar. Read field by field; a field that is missing or of
// another kind keeps its default (empty text, false).
#pragma once
#include <string>

#include "server/LiveEventBlocks.h"

namespace tilvane::teams {

// The schedule the live configuration hands over: the live-event record and the size of a server tournament.
using TeamsTournamentLiveEventServerData = server::TeamsTournamentServerBlock;

struct TeamsTournamentTeamMetaData {
  std::string teamAvatar;  // the team badge's id as decimal text
  std::string teamName;
  std::string teamId;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("teamAvatar", self.teamAvatar);
    field("teamName", self.teamName);
    field("teamId", self.teamId);
  }
};

struct TeamsTournamentPlayerMetaData {
  bool isLeader = false;
  std::string displayName;
  std::string avatarUrl;  // the profile avatar reference

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("isLeader", self.isLeader);
    field("displayName", self.displayName);
    field("avatarUrl", self.avatarUrl);
  }
};

}  // namespace tilvane::teams
