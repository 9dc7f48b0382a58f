// The scripted driver's view of the personal offers: `state` gains "offers" (each running offer's type
// number, the layout its popup shows, its deadline in Unix seconds and its packages), null before the game
// has started. The command {"cmd":"offers","action":"check"} runs the offers' check as a return to the map
// does, and {"cmd":"offers","action":"show"} shows the first running offer (remote ones first).
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddOfferCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
