// The pin puzzle in the game's runs: the "MiniGame" scene, the scripted commands that enter and play it, and
// the state answer's "miniGame" section.
//
//   {"cmd":"miniGame"}                   enter the due mini-game level from the map, as its pre-level popup does
//   {"cmd":"miniGame","mainLevel":20}    first make main level 20 the player's current one (a test's shortcut)
//   {"cmd":"pin","name":"Floor"}         a pointer press and release on the named pin, fan or spinner
//   {"cmd":"pin","name":"Slider","dx":1.6,"dy":0}   a pointer drag from the pin by that many world units
//   {"cmd":"pin","name":"Slider","dx":1.6,"dy":0,"hold":true}   the same, the pointer kept down (a sliding
//                                        pin moves while it is held) until {"cmd":"pin","release":true}
//
//   "miniGame": {"levelIndex":0,"levelName":"First Pull","won":false,"isGameOver":false,"retryCount":0,
//                "zones":["40%"]}      (null outside the puzzle)
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

void AddMiniGameScene(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
