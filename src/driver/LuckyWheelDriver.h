// The lucky wheel in the game's runs: a scripted shortcut to the level it needs, and the state answer's
// "luckyWheel" section.
//
//   {"cmd":"luckyWheel","mainLevel":12}  make main level 12 the player's current one and set the map's wheel
//                                        button up again (a test's shortcut; the button shows once the
//                                        wheel is active); then the script taps "MapHud/LuckyWheelButton",
//                                        the popup's "StopButton" to stop and again to collect
//
//   "luckyWheel": {"button":true,"free":true,"rewards":false,"popup":{"step":0,"spinning":true,"stopFace":true,"field":0,
//                  "interactable":true}}   ("popup" null while the wheel is closed; "rewards" while the
//                                          rewards screen of a collected prize is open)
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

void AddLuckyWheel(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
