// The server function "get medal race tournament": the payload is the player's figures
// (MedalRaceGetTournamentParameters); the reply is {"success", "code", "bestMatch"} with the first band of the
// seeded band list ("medalrace"/"tournaments": {"category", "durationDays", "tournamentConfigs": [...]}) that
// fits them, all ranges inclusive. The band's tournament is made on first use (join required, adding up the
// written scores, open for `durationDays` from then). Codes (a number, as the reply record has it): 1 a payload
// that is not the record, 2 no band fits or the band list is missing. The figures are the client's own word; a real server must look them up.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class MedalRaceServerFunctions {
 public:
  static constexpr const char* GetMedalRaceTournament = "get medal race tournament";
  static constexpr const char* BandsCollection = "medalrace";
  static constexpr const char* BandsKey = "tournaments";
  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
