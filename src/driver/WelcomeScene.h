// The scene the game shows before anything else is composed: a title and a button that counts its presses.
#pragma once
#include <string>

namespace tilvane::driver {

inline constexpr const char* kWelcomeScene = "Welcome";

// Registers the scene with the engine in force.
void RegisterWelcomeScene();

}  // namespace tilvane::driver
