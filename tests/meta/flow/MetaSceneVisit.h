// A visit of the map scene composed under the real application-wide context, as each visit of the map
// makes it; the scene's objects go before its services when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/Harness.h"

namespace tilvane::meta::fixtures {

class MetaSceneVisit : public ::testing::Test {
 protected:
  MetaSceneVisit() {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::Application::Reset();
    device::PlayerPrefs::Open(harness.DataDir());
    app::RegisterShellTemplates();
    root.Start();
  }
  ~MetaSceneVisit() override {
    // The scene's objects go while the services they were given still exist.
    for (bool destroyed = true; destroyed;) {
      destroyed = false;
      for (engine::GameObject* object : harness.Engine().AllGameObjects()) {
        if (object->transform().Parent() != nullptr || object == root.RootObject()) continue;
        harness.Engine().DestroyImmediate(*object);
        destroyed = true;
        break;
      }
    }
    scene.reset();
    root.Shutdown();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Close();
    device::Application::Reset();
    core::Time::Reset();
  }

  void Visit() {
    scene.reset();
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<MetaSceneInstaller>();
    scene->Start();
  }

  MetaGameStateManager& States() { return scene->Container().Resolve<MetaGameStateManager>(); }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  std::unique_ptr<di::Context> scene;
};

}  // namespace tilvane::meta::fixtures
