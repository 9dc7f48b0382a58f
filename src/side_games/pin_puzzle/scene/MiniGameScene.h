// The pin puzzle's scene "MiniGame", entered from the MiniGame game state: a camera, the level loader with
// the level under it, the physics that steps the level at the fixed step, the heads-up display, and a scene
// context (child of the application's) that binds the scene's level record, sound, popups and factories.
// When the scene goes, its services outlive its objects until the next scene has loaded, since the level's
// objects let go of them as they are destroyed.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}

namespace tilvane::side_games::pin_puzzle {

class LevelData;
class LevelLoader;

class MiniGameScene {
 public:
  static constexpr const char* SceneName = "MiniGame";

  // Registers the scene's builder; `application` gives the started application context (null before).
  static void Register(std::function<di::Context*()> application);
  static void Build(di::Context& application);

  // The running scene's pieces, for the scripted driver; null when no puzzle scene runs.
  static LevelLoader* RunningLoader();
  static LevelData* RunningLevelData();
  // Ends the services of scenes whose objects are gone; the game calls it on shutting down, after the
  // objects, before the application context.
  static void EndRetired();
};

}  // namespace tilvane::side_games::pin_puzzle
