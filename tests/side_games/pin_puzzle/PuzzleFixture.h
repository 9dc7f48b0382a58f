// A puzzle level's services on a test engine: the level record, physics stepped by the engine's fixed step
// (0.025 s, one step per frame of RunSteps), the default timings and a seeded generator. The engine goes
// before the services, since the level's objects let go of them as they are destroyed.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/config/MiniGameConfig.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"
#include "side_games/pin_puzzle/ILevelResults.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/LevelBuilder.h"
#include "side_games/pin_puzzle/LevelContext.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelPhysics.h"
#include "side_games/pin_puzzle/LevelTemplate.h"
#include "side_games/pin_puzzle/PhysicsBody.h"
#include "support/Harness.h"

namespace tilvane::side_games::pin_puzzle::testing {

constexpr float kStep = 0.025f;

struct RecordingResults final : ILevelResults {
  std::vector<std::string> calls;
  void ShowWinPopup() override { calls.push_back("win popup"); }
  void ShowLosePopup() override { calls.push_back("lose popup"); }
  void WinCurrentLevel() override { calls.push_back("WinCurrentLevel"); }
  void LoseCurrentLevel() override { calls.push_back("LoseCurrentLevel"); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

class PuzzleFixture : public ::testing::Test {
 public:
  PuzzleFixture() : random(1) {
    tween::TweenManager::Instance().Reset();
    core::Time::SetFixedDeltaTime(kStep);
    context.levelData = &levelData;
    context.world = &world;
    context.config = &config;
    context.random = &random;
    context.itemFactory = [this](const std::string& path, engine::Transform* parent) -> ItemController* {
      auto it = itemTemplates.find(path);
      ItemTemplate item = it != itemTemplates.end() ? it->second : LoadItemTemplate(path);
      return &LevelBuilder::BuildItem(item, context, parent, path + "(Clone)");
    };
    physicsSteps = std::make_unique<LevelPhysics>(context);
    context.physics = physicsSteps.get();
  }
  ~PuzzleFixture() override { tween::TweenManager::Instance().Reset(); }

  engine::GameObject& Build(const std::string& json) {
    level = ParseLevelTemplate(json, "test level");
    return LevelBuilder::Build(level, context, nullptr, &results);
  }
  // One physics step a frame.
  void RunSteps(int steps) { harness.RunFrames(steps, kStep); }
  void RunSeconds(float seconds) { RunSteps(static_cast<int>(seconds / kStep + 0.5f)); }

  template <class T>
  T* Piece(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go != nullptr ? go->GetComponent<T>() : nullptr;
  }

  LevelData levelData;
  physics::PhysicsWorld world;
  app::MiniGameConfig config;
  core::RandomGenerator random;
  RecordingResults results;
  std::map<std::string, ItemTemplate> itemTemplates;
  LevelContext context;
  LevelTemplate level;
  std::unique_ptr<LevelPhysics> physicsSteps;  // made after the harness's engine, ended after it
  tilvane::testing::Harness harness;
};

}  // namespace tilvane::side_games::pin_puzzle::testing
