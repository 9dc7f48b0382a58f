// The game's four scenes as they stand until their own screens arrive: each a camera, an event system and a
// canvas with the scene's title; the map has only its play button over the map.
#pragma once

namespace tilvane::driver {

// Registers "MainWorld", "CoreGame", "FashionGame" and "MiniGame" with the engine in force.
void RegisterPlaceholderScenes();

}  // namespace tilvane::driver
