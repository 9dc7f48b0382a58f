// The fashion side game: one frame of the open wardrobe (64 marquee lights fading through their programs,
// the preview spinning after a drag), and entering the fashion scene's state machine up to Default.
#include <benchmark/benchmark.h>

#include "app/services/IStateEntity.h"
#include "platform/di/Context.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/WardrobeLightingController.h"
#include "side_games/fashion/WardrobePreviewController.h"
#include "side_games/fashion/scene/FashionStates.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;
using namespace tilvane::side_games;

void BM_WardrobeFrame(benchmark::State& state) {
  testing::Harness harness;
  engine::GameObject& row = harness.Engine().CreateGameObject("Lights");
  for (int i = 0; i < 64; ++i) harness.Engine().CreateGameObject("Light", &row.transform()).AddComponent<gui::Image>();
  row.AddComponent<WardrobeLightingController>();
  auto& preview = harness.Engine().CreateGameObject("Preview").AddComponent<WardrobePreviewController>();
  preview.rotationBrakingSpeed = 0.0f;  // keeps spinning for the whole run
  harness.Frame();
  preview.StartButtonRotation(180.0f);
  for (auto _ : state) harness.Frame();
}
BENCHMARK(BM_WardrobeFrame)->Unit(benchmark::kMicrosecond);

// The state machine with its Default state (no tutorial part due, no offer) built and entered.
void BM_FashionStatesToDefault(benchmark::State& state) {
  testing::Harness harness;
  for (auto _ : state) {
    FashionSceneData sceneData;
    di::Context context;
    di::DiContainer& c = context.Container();
    c.Bind<FashionSceneData>().FromInstance(sceneData);
    c.Bind<app::IStateEntity>().WithId(FashionState::Default).To<FashionDefaultState>().AsSingle().WhenInjectedInto<FashionGameStateManager>();
    c.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    context.Start();
    benchmark::DoNotOptimize(c.Resolve<FashionGameStateManager>().CurrentState);
  }
}
BENCHMARK(BM_FashionStatesToDefault)->Unit(benchmark::kMicrosecond);

}  // namespace
