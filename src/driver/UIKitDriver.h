// The interface kit in the scripted driver:
//   {"cmd":"message","op":"ShowNetworkError"}   opens any catalogue operation, its parameters left empty
// and two sections of the state answer:
//   "popups"   the open popups in the order they were made: controller type, content key, canClose, isClosing
//   "loading"  the loading overlay: shown, forced, matchMake
#pragma once
#include <functional>

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::driver {

class ScriptDriver;

// `container` gives the application-wide container, or null before the game has started.
void AddUIKitCommands(ScriptDriver& driver, std::function<di::DiContainer*()> container);

}  // namespace tilvane::driver
