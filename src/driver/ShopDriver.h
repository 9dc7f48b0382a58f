// The scripted driver's view of the shop: `state` gains "shop" (the state machine's state, whether it
// shows, how and from where it was opened, whether the page is expanded, the package being bought, the
// cards of the open page with their package ids, and the store's unconsumed purchases), null before the
// game has started. The command {"cmd":"store","outcome":"complete|cancel|fail|pending"} sets the store
// sandbox's outcome for the purchases that follow.
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

void AddShopCommands(ScriptDriver& driver, std::function<di::DiContainer*()> root);

}  // namespace tilvane::driver
