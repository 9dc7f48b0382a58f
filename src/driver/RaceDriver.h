// The scripted driver's view of the races' popups: RaceViewState is the races' part of `state.eventViews`,
// null unless a race's popup is open; else which `popup` (`knightRaceMain`, `spaceRaceMain`,
// `knightRaceActivation`, `spaceRaceActivation`, `knightRaceInfo`, `spaceRaceInfo`), and for a main popup its
// `cars` (each `name`, `score` text and bar `value`), the player's `user` car, the ranks of its `chests`,
// whether the player's chest is `claimable`, and whether `play` and `startNewGame` show.
#pragma once
#include <nlohmann/json_fwd.hpp>

namespace tilvane::driver {

nlohmann::json RaceViewState();

}  // namespace tilvane::driver
