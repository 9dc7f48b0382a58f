// Drawing the game's start-up screens at the reference size (720x1280) with the software renderer, as a
// headless screenshot or a window without a GPU draws them; and whole headless runs of 600 frames with and
// without a screenshot at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/ShellTemplates.h"
#include "app/splash/SplashActionsInstaller.h"
#include "app/splash/SplashActionsManager.h"
#include "app/states/GameStateManager.h"
#include "driver/GameRunner.h"
#include "driver/PlaceholderScenes.h"
#include "meta/flow/MapSplash.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/Scene.h"
#include "platform/render/SdlRenderer.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace {

using namespace tilvane;

// The game as its driver starts it: the start-up scene, which loads the map, whose first visit shows the
// map's splash. Frames are drawn offscreen at 720x1280.
class StartingGame {
 public:
  StartingGame() {
    driver::RegisterPlaceholderScenes();
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    engine::Engine& engine = harness.Engine();
    engine.Scenes().sceneLoaded.Add([this](engine::Scene& scene, engine::LoadSceneMode) {
      if (_root || scene.Name() != "MainWorld") return;
      _root = std::make_unique<app::GameRoot>(harness.Engine());
      _root->Start();
      if (!_root->StateManager().IsFirstEntranceInMeta()) return;
      _mapScene = std::make_unique<di::DiContainer>(&_root->Container());
      _mapScene->Install<app::SplashActionsInstaller>();
      _mapScene->Resolve<app::SplashActionsManager>().Initialize();
      _root->StateManager().SetIsFirstEntranceInMeta(false);
      _mapScene->Resolve<meta::MapSplashFactory>().Create();
    });
    engine.Scenes().LoadScene(app::StartupSceneName);
  }
  ~StartingGame() {
    // Scene objects go while the services they were given still exist, as the game ends: their OnDisable
    // and OnDestroy may still call them. One at a time, asking afresh: a destruction may remove others.
    engine::Engine& engine = harness.Engine();
    for (bool destroyed = true; destroyed;) {
      destroyed = false;
      for (engine::GameObject* object : engine.AllGameObjects()) {
        if (object->transform().Parent() != nullptr || (_root && object == _root->RootObject())) continue;
        engine.DestroyImmediate(*object);
        destroyed = true;
        break;
      }
    }
    _mapScene.reset();
    _root.reset();
    harness.Engine().SetRenderer(&harness.Renderer());
  }

  // From here on every frame is drawn.
  bool Draw() {
    _renderer = render::SdlRenderer::CreateOffscreen(720, 1280);
    if (_renderer) harness.Engine().SetRenderer(_renderer.get());
    return _renderer != nullptr;
  }

  testing::Harness harness;

 private:
  std::unique_ptr<app::GameRoot> _root;
  std::unique_ptr<di::DiContainer> _mapScene;
  std::unique_ptr<render::SdlRenderer> _renderer;
};

// One frame of the running game, drawn. The argument is the frame the measuring starts at: the start-up
// loading screen (20) and the map splash over the map (450, where the e2e scripts press its Play). Two
// seconds of game time are measured, so the screen stays the same one, moving as it does in play.
void BM_DrawnFrame(benchmark::State& state, bool drawn) {
  StartingGame game;
  game.harness.RunFrames(static_cast<int>(state.range(0)));
  if (drawn && !game.Draw()) {
    state.SkipWithError("no offscreen surface");
    return;
  }
  game.harness.Frame();  // textures of what this screen shows are made once
  for (auto _ : state) game.harness.Frame();
}
BENCHMARK_CAPTURE(BM_DrawnFrame, drawn, true)->Arg(20)->Arg(450)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawnFrame, not_drawn, false)->Arg(20)->Arg(450)->Iterations(120)->Unit(benchmark::kMillisecond);

// The whole program headless for 600 frames, with the last frame written as a PNG or not.
void BM_HeadlessRun600Frames(benchmark::State& state, bool screenshot) {
  for (auto _ : state) {
    testing::TempDir data("tilvane-bench");
    std::vector<std::string> args{"tilvane", "--headless", "--frames", "600", "--seed", "1", "--data-dir", data.Path().string()};
    if (screenshot) args.insert(args.end(), {"--screenshot", (data.Path() / "shot.png").string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    const int status = driver::RunGame(static_cast<int>(argv.size()), argv.data());
    // A process runs the game once: what its routines still waited for goes with it, not into the next run.
    engine::FrameServices::Reset();
    if (status != 0) {
      state.SkipWithError("the run failed");
      return;
    }
  }
}
BENCHMARK_CAPTURE(BM_HeadlessRun600Frames, without_screenshot, false)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRun600Frames, with_screenshot, true)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
