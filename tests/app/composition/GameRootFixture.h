// The application-wide context started over a fresh engine, as the game starts it before any scene, for
// tests that compose a scene over it. When a test ends its scene's objects go first, while the services
// they were given still exist, then its scene's container with the test's members, then the context.
#pragma once
#include "app/composition/CompositionFixture.h"
#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::app {

// Destroys every object at the top of the scene but the root's own, and what they hold, until none is left.
inline void DestroySceneObjects(engine::Engine& engine, const GameRoot& root) {
  for (bool destroyed = true; destroyed;) {
    destroyed = false;
    for (engine::GameObject* object : engine.AllGameObjects()) {
      if (object->transform().Parent() != nullptr || object == root.RootObject()) continue;
      engine.DestroyImmediate(*object);
      destroyed = true;
      break;
    }
  }
}

class GameRootFixture : public CompositionFixture {
 protected:
  GameRootFixture() {
    RegisterShellTemplates();
    root.Start();
  }
  ~GameRootFixture() override {
    DestroySceneObjects();
    root.Shutdown();
  }

  // For a test's destructor, so that the objects go before the scene's container.
  void DestroySceneObjects() { app::DestroySceneObjects(harness.Engine(), root); }

  GameRoot root{harness.Engine()};
};

}  // namespace tilvane::app
