// The scripted driver's view of the medal race's screens. MedalRaceViewState is the medal race's part of
// `state.eventViews`: null unless one of the race's popups is open; else which popup ("main", "activation",
// "preActivation", "start", "info", "restart"), and for the main popup its title, the first-try counter, the
// bar's value, which buttons show, whether the around area shows, its `topRows` and `aroundOwnerRows`
// (each `rank` text, `name`, `score`, whether it is the player's `own`) and the boxes waiting to be collected.
//
// The command {"cmd": "medalRace", "phase": "idle" | "preActive" | "active" | "postActive", "rows": N,
// "medals": M, "level": L} stages a race for a script: the phase, a title and prizes, a joined tournament with
// N fetched top lines and the player among them, M first-try medals earned since the bar was last seen and
// the chain at level L (tools and screenshots only; a real race comes from the live configuration).
#pragma once
#include <functional>

#include <nlohmann/json_fwd.hpp>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddMedalRaceCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root);
nlohmann::json MedalRaceViewState();

}  // namespace tilvane::driver
