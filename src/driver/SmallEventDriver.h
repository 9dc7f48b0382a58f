// The scripted driver's view of the small events' map views: `state.eventViews` falls back to them when no
// event popup is open: the super ball's activation canvas while it shows, else its HUD button while the
// event runs. The command "superBall" stages the event's run for a script: running or not, the wins
// counted, the wins needed and the newest of them not yet shown on the button.
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddSmallEventState(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
