// The scripted driver's view of the passes: `state` gains "seasonPass" and "rewardPass" (each pass's phase,
// step, points, submitted points, the golden ticket, the discount flag, whether its finish popup waits and
// whether rewards of an ended event are kept), null before the game's root is up; the command "passPreview"
// shows a pass's scenario decorations in the map's item preview.
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddSeasonPassState(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
