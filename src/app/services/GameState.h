// The top-level states of the game and the scenes they load; a scene member's name is its scene's name.
#pragma once
#include <string>

namespace tilvane::app {

enum class GameState { None = 0, Map = 1, CoreGame = 2, FashionGame = 3, MiniGame = 4 };

enum class GameScene { None = 0, Splash = 1, MainWorld = 2, CoreGame = 3, FashionGame = 4, MiniGame = 5 };

// "Map", "CoreGame"...; the number as text for a value outside the enumeration.
std::string ToString(GameState state);
// The scene's name: "Splash", "MainWorld", "CoreGame", "FashionGame", "MiniGame".
std::string ToString(GameScene scene);

}  // namespace tilvane::app
