// The scripted driver's view of the mission leagues' screens: `state` gains "eventViews", null unless a
// league's main popup is open; else the popup's generation, its shown tab ("game" or "leaderboard"), its
// cards (mission id, type, value, submitted, shown), its rows (rank text, name, score, own row), and for
// the second league the daily bar and the league slider (value, texts).
//
// The command {"cmd": "missionLeague", "generation": 1 or 2, "phase": "idle" | "preActive" | "active" |
// "postActive", "rows": N} stages a run of that league for a script: the phase, an accepted start popup,
// a title, the first catalogue missions with some progress, a player name and N fetched leaderboard rows
// around the player (tools and screenshots only; a real run comes from the live configuration).
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddMissionLeagueState(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
