// Where objects outside the level scene's container (the map's popups reused in a level, the adverts) find
// the running level scene's popup state machine. The scene's state machine registers itself when its scene
// starts and leaves when the scene ends, so outside a level there is none. Application-wide.
#pragma once
#include "economy/shop/ILevelPresence.h"
#include "platform/di/Interfaces.h"

namespace tilvane::level {

class CoreSceneStateManager;

class CoreGameDependencyResolver final : public economy::ILevelPresence {
 public:
  using Interfaces = di::Interfaces<economy::ILevelPresence>;

  level::CoreSceneStateManager* CoreSceneStateManager() const { return _coreSceneStateManager; }
  bool IsInLevel() const override { return _coreSceneStateManager != nullptr; }

  void Register(level::CoreSceneStateManager& manager) { _coreSceneStateManager = &manager; }
  void Unregister(const level::CoreSceneStateManager& manager) {
    if (_coreSceneStateManager == &manager) _coreSceneStateManager = nullptr;
  }

 private:
  level::CoreSceneStateManager* _coreSceneStateManager = nullptr;
};

}  // namespace tilvane::level
