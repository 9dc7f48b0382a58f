// One frame of the map scene on map 0 with all its objects, the camera gliding between two points of the
// ground as scripted moves do, headless (null renderer). A steady frame should stay well under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/composition/GameRoot.h"
#include "app/services/MapData.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/map/camera/CameraMotionController.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

struct MapScene {
  MapScene() {
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
    root.StateManager().SetIsFirstEntranceInMeta(false);
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<meta::MetaSceneInstaller>();
    scene->Start();
    harness.RunFrames(120);  // the ground, its objects' first looks and the opening zoom-in
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  std::unique_ptr<di::Context> scene;
};

void BM_MapFrameWithTheCameraGliding(benchmark::State& state) {
  MapScene map;
  auto& camera = map.scene->Container().Resolve<meta::CameraMotionController>();
  bool right = true;
  auto glide = [&] {
    camera.Move({right ? 2.0f : -2.0f, right ? 3.0f : -3.0f}, {}, true, 1.0f, true);
    right = !right;
  };
  glide();
  int frames = 0;
  for (auto _ : state) {
    map.harness.Frame();
    // A new glide every second of frames, as a script's camera steps would start them.
    if (++frames % 60 == 0) glide();
  }
  state.counters["ground"] = map.scene->Container().Resolve<app::MapData>().CurrentActiveGround != nullptr;
}
BENCHMARK(BM_MapFrameWithTheCameraGliding)->Unit(benchmark::kMicrosecond);

}  // namespace
