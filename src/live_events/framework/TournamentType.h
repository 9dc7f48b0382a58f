// The kinds of server tournament, by their stored values; a tournament's id begins with its kind's name.
// TeamTopPlayers and TeamTopTeams share the value 5, as the saved data always had them.
#pragma once
#include <string_view>

namespace tilvane::live_events {

enum class TournamentType {
  None = 0,
  NL = 1,
  TT = 2,
  SquidGame = 3,
  MedalRace = 4,
  TeamTopPlayers = 5,
  TeamTopTeams = 5,
  TeamsTournament = 6,
  NewSquidGame = 7,
};

// The name that opens the kind's tournament ids ("SquidGame_4_..."); value 5 is "TeamTopPlayers".
constexpr std::string_view TournamentTypeName(TournamentType type) {
  switch (type) {
    case TournamentType::None: return "None";
    case TournamentType::NL: return "NL";
    case TournamentType::TT: return "TT";
    case TournamentType::SquidGame: return "SquidGame";
    case TournamentType::MedalRace: return "MedalRace";
    case TournamentType::TeamTopPlayers: return "TeamTopPlayers";
    case TournamentType::TeamsTournament: return "TeamsTournament";
    case TournamentType::NewSquidGame: return "NewSquidGame";
  }
  return "";
}

}  // namespace tilvane::live_events
