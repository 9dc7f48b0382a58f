/*
 * Places spawned items and opens item boxes. A box's Open takes it out of the physics, then hands
 * its last velocity to SpawnItems; `_opened` and `_spawned` make repeated calls harmless to both.
 */
#include "side_games/pin_puzzle/ItemSpawner.h"

#include <cmath>
#include <numbers>

#include "platform/core/Random.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/PhysicsBody.h"

namespace tilvane::side_games::pin_puzzle {

void ActivationTarget::Apply() const {
  if (targetObject != nullptr) targetObject->SetActive(activationState);
}

engine::Vector2 ItemSpawner::GenerateSpawnPoint() {
  core::RandomGenerator& random = *Context().random;
  // The radius is drawn directly, so points crowd toward the centre: about half land within radius
  // / 2, a quarter of the disc.
  const float r = random.Range(0.0f, radius);
  const float a = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const engine::Vector3 p = transform().Position();
  return {p.x + r * std::cos(a), p.y + r * std::sin(a)};
}

void ItemSpawner::SpawnItems(engine::Vector2 initialVelocity) {
  // An empty list returns before `_spawned` is set, so a later call can still spawn.
  if (_spawned || itemsToSpawn.empty()) return;
  _spawned = true;
  for (int i = 0; i < count; ++i) {
    const std::string& path = itemsToSpawn[static_cast<std::size_t>(Context().random->Range(0, static_cast<int>(itemsToSpawn.size())))];
    ItemController* item = Context().itemFactory ? Context().itemFactory(path, &transform()) : nullptr;
    if (item == nullptr) continue;
    const engine::Vector2 at = GenerateSpawnPoint();
    item->transform().SetPosition({at.x, at.y, transform().Position().z});
    if (item->body != nullptr && item->body->Body() != nullptr) {
      item->body->Body()->SetTransform(at, item->transform().Rotation());
      // The limit is on the squared length, so speeds under about 0.00001 leave the item's own
      // velocity alone.
      if (initialVelocity.SqrMagnitude() >= 1e-10f) item->body->Body()->SetVelocity(initialVelocity);
    }
  }
}

void ItemBoxController::OnCollisionEnter2D(physics::Collider&, physics::Collider& other, float) {
  if (LevelPhysics::Find<SpikeController>(other) != nullptr) Open(true);
}

void ItemBoxController::Open(bool spawn) {
  if (_opened) return;
  _opened = true;
  engine::Vector2 velocity;
  if (body != nullptr && body->Body() != nullptr) {
    // Read before the simulation is switched off, while the body still has its motion.
    velocity = body->Body()->Velocity();
    body->SetSimulated(false);
  }
  // Off before spawning, so the new items don't collide with the box around them.
  if (collider != nullptr) collider->SetEnabled(false);
  if (spawn) SpawnItems(velocity);
  for (const ActivationTarget& target : explosionActivationTargets) target.Apply();
}

void ItemBoxController::Discard() {
  Open(false);
  Context().levelData->ReportItemDiscard(itemType);
}

}  // namespace tilvane::side_games::pin_puzzle
