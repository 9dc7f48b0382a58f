// The game's four scenes as they stand until their own screens arrive: each a camera, an event system and a
// canvas with the scene's title; the map has only its play button over the map.
#pragma once

namespace tilvane::driver {

// Registers "MainWorld", "CoreGame" and "FashionGame" with the engine in force (the puzzle's "MiniGame" has a scene of its own).
void RegisterPlaceholderScenes();

}  // namespace tilvane::driver
