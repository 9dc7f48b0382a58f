// The level scene: its camera and event system, the heads-up canvas (level number, settings button, moves
// panel, goals panel), the board's scene objects and the scene's context, a child of the application's. The
// context binds the dispatcher, the board's configuration records, the board with its views, the popups and
// last the level flow, whose start builds the level and opens the goal popup. The context ticks with the
// scene's object and ends with it, so leaving the scene (a scene load) takes the whole level down.
#pragma once
#include <functional>

namespace tilvane::di {
class Context;
}
namespace tilvane::engine {
class Scene;
}

namespace tilvane::level {

class CoreGameScene {
 public:
  static constexpr const char* SceneName = "CoreGame";

  // Builds the scene's objects and starts its context under `application`. A level that cannot be built
  // (a missing or broken level asset) throws: the caller decides where the player goes instead.
  static di::Context& Build(di::Context& application);

  // The context of the level scene being played; none outside it.
  static di::Context* Running();

  // Ends the running level's context while its objects still exist: call it before the scene is left or
  // the run's objects are destroyed.
  static void End();
  // Ends the contexts of level scenes already left. Runs when the next scene has loaded; call it too once the
  // objects are gone at the end of a run, before the application's context ends.
  static void EndRetired();

  // Registers the scene with the engine in force; `application` gives the application's context once it
  // exists (none before: the scene then stays empty).
  static void Register(std::function<di::Context*()> application);
};

}  // namespace tilvane::level
