// Where objects outside the level scene's container (the map's popups reused in a level, the adverts) find
// the running level scene's popup state machine. The scene's state machine registers itself when its scene
// starts and leaves when the scene ends, so outside a level there is none. Application-wide.
#pragma once

namespace tilvane::level {

class CoreSceneStateManager;

class CoreGameDependencyResolver {
 public:
  level::CoreSceneStateManager* CoreSceneStateManager() const { return _coreSceneStateManager; }
  bool IsInLevel() const { return _coreSceneStateManager != nullptr; }

  void Register(level::CoreSceneStateManager& manager) { _coreSceneStateManager = &manager; }
  void Unregister(const level::CoreSceneStateManager& manager) {
    if (_coreSceneStateManager == &manager) _coreSceneStateManager = nullptr;
  }

 private:
  level::CoreSceneStateManager* _coreSceneStateManager = nullptr;
};

}  // namespace tilvane::level
