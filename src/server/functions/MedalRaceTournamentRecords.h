// The medal race's "get medal race tournament" server function, as both sides see it: the player's figures
// the client sends, the band list the server matches them against and the reply. JSON keys are the field
// names. The client reads `success` and `bestMatch.id` of the reply only.
#pragma once
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace tilvane::server {

struct MedalRaceGetTournamentParameters {
  int level = 0;
  int medalRaceRank = 0;
  int nLRank = 0;
  int squidRank = 0;
  int newSquidRank = 0;
  int purchaseAmount = 0;
};

TILVANE_JSON_FIELDS(MedalRaceGetTournamentParameters, level, medalRaceRank, nLRank, squidRank, newSquidRank,
                    purchaseAmount)

// One band of players and the tournament that takes them; every range is inclusive.
struct MedalRaceTournamentConfig {
  int minLevel = 0;
  int maxLevel = 0;
  int minRevenue = 0;
  int maxRevenue = 0;
  int minSquidRank = 0;
  int maxSquidRank = 0;
  int minNLRank = 0;
  int maxNLRank = 0;
  int minMedalRaceRank = 0;
  int maxMedalRaceRank = 0;
  std::string id;

  bool Fits(const MedalRaceGetTournamentParameters& p) const {
    return minLevel <= p.level && p.level <= maxLevel && minRevenue <= p.purchaseAmount &&
           p.purchaseAmount <= maxRevenue && minSquidRank <= p.squidRank && p.squidRank <= maxSquidRank &&
           minNLRank <= p.nLRank && p.nLRank <= maxNLRank && minMedalRaceRank <= p.medalRaceRank &&
           p.medalRaceRank <= maxMedalRaceRank;
  }
};

TILVANE_JSON_FIELDS(MedalRaceTournamentConfig, minLevel, maxLevel, minRevenue, maxRevenue, minSquidRank, maxSquidRank,
                    minNLRank, maxNLRank, minMedalRaceRank, maxMedalRaceRank, id)

// The server's band list. Only the server reads it.
struct MedalRaceTournamentsConfig {
  std::vector<MedalRaceTournamentConfig> tournamentConfigs;
};

TILVANE_JSON_FIELDS(MedalRaceTournamentsConfig, tournamentConfigs)

struct MedalRaceGetTournamentResponse {
  MedalRaceTournamentConfig bestMatch;
  bool success = false;
  int code = 0;
};

TILVANE_JSON_FIELDS(MedalRaceGetTournamentResponse, bestMatch, success, code)

}  // namespace tilvane::server
