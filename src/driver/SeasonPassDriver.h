// The scripted driver's view of the season pass: `state` gains "seasonPass" (its phase, step, points,
// submitted points, the golden ticket and the discount flag), null before the game's root is up.
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddSeasonPassState(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
