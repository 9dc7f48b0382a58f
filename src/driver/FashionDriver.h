// The fashion game in the game's runs: the "FashionGame" scene, the scripted command that enters it from the
// map, and the state answer's "fashion" section.
//
//   {"cmd":"fashionGame"}   enter the fashion scene from the map, as the map's fashion button does once the
//                           activation scenario was shown
//
//   "fashion": {"state":"Default","previousState":"None","room":"Home","cash":40}   (null outside the scene)
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

void AddFashionScene(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
