// The fashion game in the game's runs: the "FashionGame" scene, the scripted command that enters it from the
// map, and the state answer's "fashion" section.
//
//   {"cmd":"fashionGame"}   enter the fashion scene from the map, as the map's fashion button does once the
//                           activation scenario was shown; with "activated":true the fashion event is
//                           staged active first and its activation starts the progress anew with the
//                           first cash
//
//   "fashion": {"state":"Default","previousState":"None","room":"Home","tutorialPart":0,
//               "taskList":{"cards":[30001],"bar":0.05,"boxes":[{"opened":false}]},   (null when closed)
//               "cash":40,"lastDoneTask":0,"progressBar":{"done":0,"seen":0,"lastOpenedGift":0},
//               "tutorialsDone":[true,false,false,false]}   (null outside the scene)
#pragma once
#include <functional>

namespace tilvane::app {
class GameRoot;
}

namespace tilvane::driver {

class ScriptDriver;

void AddFashionScene(ScriptDriver& driver, std::function<app::GameRoot*()> root);

}  // namespace tilvane::driver
