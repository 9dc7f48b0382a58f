// Makes `count` items from its templates (each picked at random from the level's seeded generator) on a
// disc of `radius` around itself, once. InitialItemSpawner spawns as it starts; ItemBoxController holds its
// items until it breaks on a spike (and spawns them with its own velocity) or a bomb discards it (and it
// spawns nothing, reporting its kind as discarded).
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/ItemSpecs.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::side_games::pin_puzzle {

class PhysicsBody;

class ItemSpawner : public LevelPiece {
 public:
  ItemType itemType = ItemType::None;
  std::vector<std::string> itemsToSpawn;
  float radius = 0.1f;
  int count = 10;

  ItemType GetItemType() const { return itemType; }
  int ItemCount() const { return count; }
  bool HasSpawned() const { return _spawned; }

  void SpawnItems(engine::Vector2 initialVelocity);
  engine::Vector2 GenerateSpawnPoint();

 private:
  bool _spawned = false;
};

class InitialItemSpawner final : public ItemSpawner {
 protected:
  void Start() override { SpawnItems({0.0f, 0.0f}); }
};

// A view object switched when a box breaks or the game ends (also used by the game-over presenters).
struct ActivationTarget {
  engine::GameObject* targetObject = nullptr;
  bool activationState = false;
  void Apply() const;
};

class ItemBoxController final : public ItemSpawner, public ICollisionListener {
 public:
  std::vector<ActivationTarget> explosionActivationTargets;
  PhysicsBody* body = nullptr;
  physics::Collider* collider = nullptr;

  void Open(bool spawn);
  void Discard();
  bool IsOpened() const { return _opened; }
  void OnCollisionEnter2D(physics::Collider& own, physics::Collider& other, float relativeSpeed) override;

 private:
  bool _opened = false;
};

// Marks an obstacle that breaks boxes and sets off bombs.
class SpikeController final : public LevelPiece {};

}  // namespace tilvane::side_games::pin_puzzle
