/*
 * Turns game states and scenes into their names through switches that list each enumerator.
 */
#include "app/services/GameState.h"

namespace tilvane::app {

std::string ToString(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Map: return "Map";
    case GameState::CoreGame: return "CoreGame";
    case GameState::FashionGame: return "FashionGame";
    case GameState::MiniGame: return "MiniGame";
  }
  // Reached only by a value that matches no enumerator, such as 7 cast to GameState, which gives
  // "7".
  return std::to_string(static_cast<int>(state));
}

std::string ToString(GameScene scene) {
  switch (scene) {
    case GameScene::None: return "None";
    case GameScene::Splash: return "Splash";
    case GameScene::MainWorld: return "MainWorld";
    case GameScene::CoreGame: return "CoreGame";
    case GameScene::FashionGame: return "FashionGame";
    case GameScene::MiniGame: return "MiniGame";
  }
  // A new scene without a case above would get its number here instead of its name.
  return std::to_string(static_cast<int>(scene));
}

}  // namespace tilvane::app
