// The older clan tournament; the current one uses TeamsTournamentConfig.
#pragma once
#include <string>
#include <vector>

#include "app/config/LocalizedFields.h"
#include "app/config/ShopItem.h"
#include "app/config/TournamentSpecs.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Nothing here checks that ranks are distinct or in order, so a lookup should compare teamRank and
// not rely on the position in the list.
struct ClanTournamentTeamReward {
  int teamRank = 0;
  ShopItem rewardItem;
  // A fraction, not a percentage: 0.05 stands for 5 percent.
  float membersFractionOfShare = 0.05f;
};

TILVANE_JSON_RECORD(ClanTournamentTeamReward) {
  // Ranks count from 1. The member's default of 0 is not a legal rank.
  f("teamRank", r.teamRank, json::Check::Positive);
  f("rewardItem", r.rewardItem);
  f("membersFractionOfShare", r.membersFractionOfShare, json::Check::Fraction);
}

struct ClanTournamentTeamMemberReward {
  std::string rewardSprite;
  int memberRank = 0;
  ShopItem rewardItem;
};

TILVANE_JSON_RECORD(ClanTournamentTeamMemberReward) {
  f("rewardSprite", r.rewardSprite);
  f("memberRank", r.memberRank, json::Check::Positive);
  f("rewardItem", r.rewardItem);
}

// Neither reward list is checked for being empty, so code that looks up a rank must cope with
// finding no entry.
struct ClanTournamentConfigs {
  TournamentSpecs tournamentSpecs;
  LocalizationEntry tournamentName;
  std::vector<ClanTournamentTeamReward> topTeamsRewards;
  std::vector<ClanTournamentTeamMemberReward> topTeamMembersRewards;
  int minClanMembers = 0;
  std::string minClanMembersErrorTemplate;
  int levelWinScore = 0;
  int minUserLevel = 0;
};

// Zero is accepted for the member minimum, the win score and the level minimum, unlike the ranks
// above, which must be positive.
TILVANE_JSON_RECORD(ClanTournamentConfigs) {
  f("tournamentSpecs", r.tournamentSpecs);
  f("tournamentName", r.tournamentName);
  f("topTeamsRewards", r.topTeamsRewards);
  f("topTeamMembersRewards", r.topTeamMembersRewards);
  f("minClanMembers", r.minClanMembers, json::Check::NonNegative);
  f("minClanMembersErrorTemplate", r.minClanMembersErrorTemplate);
  f("levelWinScore", r.levelWinScore, json::Check::NonNegative);
  f("minUserLevel", r.minUserLevel, json::Check::NonNegative);
}

}  // namespace tilvane::app
