// The pin puzzle: one physics step of the largest shipped level with every body awake and every pin pulled,
// fan on and prop acting (the step must stay within 0.2 ms: 8 ms of each second at 40 steps), and building
// a level from its template.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/config/MiniGameConfig.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/json/JsonFields.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"
#include "side_games/pin_puzzle/FanController.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/LevelBuilder.h"
#include "side_games/pin_puzzle/LevelContext.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelPhysics.h"
#include "side_games/pin_puzzle/LevelTemplate.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;
using namespace tilvane::side_games::pin_puzzle;

// 0.025 s is 40 steps a second. The same value is set as the fixed time step and passed to the
// frames, so that one frame advances the clock by one physics step.
constexpr float kStep = 0.025f;

// Lists each level path once, in the order the config first names it: cohorts holding A, B and
// then B, C give A, B, C. The list is empty when the config text can't be loaded.
std::vector<std::string> ShippedLevels() {
  std::vector<std::string> paths;
  const auto text = engine::Resources::LoadText("config/app/MiniGameConfig");
  if (!text) return paths;
  json::FieldReader<TemplateError> reader("MiniGameConfig");
  app::MiniGameConfig config;
  reader.ReadRoot(reader.Parse(*text), config);
  for (const auto& cohort : config.configs)
    for (const auto& level : cohort.levels)
      if (std::find(paths.begin(), paths.end(), level.levelPrefab) == paths.end()) paths.push_back(level.levelPrefab);
  return paths;
}

// One level on its own engine, services first so that they outlive the level's objects.
struct PuzzleRun {
  LevelData levelData;
  physics::PhysicsWorld world;
  app::MiniGameConfig config;
  core::RandomGenerator random{1};
  LevelContext context;
  // Item templates by path, loaded on first request. Map nodes stay put on insertion, so a
  // template being built from stays valid if that build asks the factory for another path.
  std::map<std::string, ItemTemplate> items;
  std::unique_ptr<LevelPhysics> physics;
  testing::Harness harness;
  engine::GameObject* level = nullptr;

  // The context's pointers and factory are filled in before the physics and the level are made
  // from it. The factory captures this object's address, so a run has to stay where it was
  // constructed.
  explicit PuzzleRun(const LevelTemplate& t) {
    tween::TweenManager::Instance().Reset();
    core::Time::SetFixedDeltaTime(kStep);
    context.levelData = &levelData;
    context.world = &world;
    context.config = &config;
    context.random = &random;
    context.itemFactory = [this](const std::string& path, engine::Transform* parent) -> ItemController* {
      auto it = items.find(path);
      if (it == items.end()) it = items.emplace(path, LoadItemTemplate(path)).first;
      return &LevelBuilder::BuildItem(it->second, context, parent, path);
    };
    physics = std::make_unique<LevelPhysics>(context);
    // Closes a loop: LevelPhysics is constructed from the context, and the context then points
    // back to it before the level is built.
    context.physics = physics.get();
    level = &LevelBuilder::Build(t, context, nullptr, nullptr);
  }
  // Runs before the members are destroyed, so the shared tween manager is reset while the level's
  // objects still exist.
  ~PuzzleRun() { tween::TweenManager::Instance().Reset(); }
};

void BM_PinPuzzlePhysicsStep(benchmark::State& state) {
  // The level with the most bodies once its spawners have run.
  std::string largest;
  std::size_t most = 0;
  for (const std::string& path : ShippedLevels()) {
    PuzzleRun run(LoadLevelTemplate(path));
    run.harness.RunFrames(2, kStep);
    // On a tie the level listed first stays chosen.
    if (run.world.Bodies().size() > most) {
      most = run.world.Bodies().size();
      largest = path;
    }
  }
  PuzzleRun run(LoadLevelTemplate(largest));
  // Set before the first frames, so bodies can't have dozed off by the time measuring starts.
  run.world.SetAllowSleeping(false);
  run.harness.RunFrames(2, kStep);
  for (InputController* input : run.level->GetComponentsInChildren<InputController>()) input->Click();
  for (FanController* fan : run.level->GetComponentsInChildren<FanController>()) fan->isTurnedOn = true;
  // 20 frames are half a second of game time, run untimed so that the pulled pins and fans take
  // effect first. The timed frames then carry on from that state; the level isn't rebuilt between
  // iterations.
  run.harness.RunFrames(20, kStep);
  for (auto _ : state) run.harness.Frame(kStep);
  state.SetLabel(largest + ", " + std::to_string(run.world.Bodies().size()) + " bodies");
}
BENCHMARK(BM_PinPuzzlePhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PinPuzzleLevelBuild(benchmark::State& state) {
  const std::vector<std::string> levels = ShippedLevels();
  const std::string path = levels.empty() ? "" : levels.back();
  // Read once, outside the loop, so parsing and building are timed but loading the level's text is
  // not.
  const std::string text = engine::Resources::LoadText(path).value_or("{}");
  const LevelTemplate first = ParseLevelTemplate(text, path);
  // This first level stays alive throughout. Its run lends its context to the timed builds, and
  // item templates it has already loaded come from the map.
  PuzzleRun run(first);
  run.harness.RunFrames(1, kStep);
  for (auto _ : state) {
    const LevelTemplate t = ParseLevelTemplate(text, path);
    engine::GameObject& level = LevelBuilder::Build(t, run.context, nullptr, nullptr);
    benchmark::DoNotOptimize(&level);
    state.PauseTiming();
    // Each built level is removed with the clock stopped, so the engine doesn't fill up with
    // levels as iterations go by.
    run.harness.Engine().DestroyImmediate(level);
    // The timed builds share one levelData, so its counts would otherwise carry over from one
    // build into the next.
    run.levelData.ResetItemCounts();
    state.ResumeTiming();
  }
  state.SetLabel(path);
}
BENCHMARK(BM_PinPuzzleLevelBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
