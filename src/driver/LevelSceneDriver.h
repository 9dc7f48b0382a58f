// The level scene in the game's runs: the "CoreGame" scene built from the level's installers, the map's Play
// button and the scripted "level" command that enter it, and the state answer's "level" section.
//
//   {"cmd":"level"}     enter the player's current level, as the map's Play button does
//   {"cmd":"moves","n":1}   the moves left of the level in play become n (1 to 999): a budget for tests and bots
//
//   "level": {"flowState":"Gameplay","popupState":"Board","levelNumber":1,"moves":25,
//             "goals":[{"goal":"Bead","remaining":20}]}      (null outside a level)
//   "board": {"level","region","regions","movesLeft","goals":[{"goal","gathered","total"}],"width","height",
//             "grid","hash","cells":[...]}      the level's board, as BoardCells.h describes grid, hash and cells
//
// The level command refuses while a level runs, before the game has started and while the map's splash is up.
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

// Call after the placeholder scenes are registered: the level scene replaces its placeholder.
void AddLevelScene(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
