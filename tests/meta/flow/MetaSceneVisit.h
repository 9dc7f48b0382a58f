// A visit of the map scene composed under the real application-wide context, as each visit of the map
// makes it; the scene's objects go before its services when the test ends.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/composition/GameRootFixture.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"

namespace tilvane::meta::fixtures {

class MetaSceneVisit : public app::GameRootFixture {
 protected:
  ~MetaSceneVisit() override { DestroySceneObjects(); }

  void Visit() {
    scene.reset();
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<MetaSceneInstaller>();
    scene->Start();
  }

  MetaGameStateManager& States() { return scene->Container().Resolve<MetaGameStateManager>(); }

  std::unique_ptr<di::Context> scene;
};

}  // namespace tilvane::meta::fixtures
