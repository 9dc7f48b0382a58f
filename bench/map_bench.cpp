// One frame of the map scene on map 0 with all its objects and characters, the camera gliding between two
// points of the ground as scripted moves do and two characters walking back and forth: headless (null
// renderer), where a steady frame should stay well under 1 ms, and drawn offscreen at 720x1280 with the
// software renderer, where it should stay under 8 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "app/composition/GameRoot.h"
#include "app/services/MapData.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/characters/CharacterMovementController.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/tasks/CharacterFacade.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "support/Harness.h"
#include "OffscreenDrawing.h"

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

// Two of the first map's cast walking between two points each, turning back when they arrive, as a
// script's movement steps make them walk.
class Walkers {
 public:
  explicit Walkers(meta::CharactersManager& characters) {
    Start(characters.GetCharacter(app::CharacterType::Morvessa), {{-0.7f, -2.6f}, {-0.7f, 1.0f}});
    Start(characters.GetCharacter(app::CharacterType::Arash), {{1.0f, 0.9f}, {1.0f, -2.8f}});
  }

 private:
  struct Walker {
    meta::CharacterFacade* facade = nullptr;
    engine::Vector2 ends[2];
    int next = 0;
  };

  void Start(meta::CharacterFacade& facade, std::initializer_list<engine::Vector2> ends) {
    Walker& walker = _walkers[_count++];
    walker.facade = &facade;
    std::copy(ends.begin(), ends.end(), walker.ends);
    Walk(walker);
  }
  void Walk(Walker& walker) {
    meta::CharacterMovementData walk;
    walk.characterType = app::CharacterType::None;
    const engine::Vector2 to = walker.ends[walker.next];
    walk.waypoints.push_back({{to.x, to.y, -25.0f}});
    walker.next = 1 - walker.next;
    walker.facade->characterMovementController->Move(walk, [this, &walker] { Walk(walker); });
  }

  Walker _walkers[2];
  int _count = 0;
};

void MapFrame(benchmark::State& state, bool drawn) {
  MapScene map;
  std::optional<bench::OffscreenDrawing> drawing;
  if (drawn && !drawing.emplace(map.harness, state).Drawing()) return;
  auto& camera = map.scene->Container().Resolve<meta::CameraMotionController>();
  Walkers walkers(map.scene->Container().Resolve<meta::CharactersManager>());
  bool right = true;
  auto glide = [&] {
    camera.Move({right ? 2.0f : -2.0f, right ? 3.0f : -3.0f}, {}, true, 1.0f, true);
    right = !right;
  };
  glide();
  map.harness.RunFrames(2);  // the textures of what the view shows are made once
  int frames = 0;
  for (auto _ : state) {
    map.harness.Frame();
    // A new glide every second of frames, as a script's camera steps would start them.
    if (++frames % 60 == 0) glide();
  }
  state.counters["ground"] = map.scene->Container().Resolve<app::MapData>().CurrentActiveGround != nullptr;
}
BENCHMARK_CAPTURE(MapFrame, headless, false)->Name("BM_MapFrameWithTheCameraGlidingAndTwoWalkers")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MapFrame, drawn_720x1280, true)->Name("BM_MapFrameDrawnAt720x1280")->Unit(benchmark::kMillisecond);

}  // namespace
