// What every piece of a puzzle level reaches: the scene's level record, physics, configuration, seeded
// random generator and item factory. The scene owns all of it and outlives the level's objects; pieces hold
// a pointer, given before they wake (LevelPiece::Bind).
#pragma once
#include <functional>
#include <string>

namespace tilvane::app {
struct MiniGameConfig;
}
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::physics {
class PhysicsWorld;
}

namespace tilvane::side_games::pin_puzzle {

class ItemController;
class LevelData;
class LevelPhysics;

struct LevelContext {
  LevelData* levelData = nullptr;
  physics::PhysicsWorld* world = nullptr;
  LevelPhysics* physics = nullptr;
  const app::MiniGameConfig* config = nullptr;
  core::RandomGenerator* random = nullptr;
  // Makes an item from its template path under `parent`; null when the path names no item template.
  std::function<ItemController*(const std::string& path, engine::Transform* parent)> itemFactory;
};

}  // namespace tilvane::side_games::pin_puzzle
