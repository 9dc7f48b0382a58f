// A bomb: touching an item, a box, another bomb or a spike lights its fuse; after explosionDelay it
// discards the items and boxes within discardRadius and pushes the items and bombs within impactRadius
// away, harder the nearer they are. It never sets off another bomb.
#pragma once
#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::side_games::pin_puzzle {

class PhysicsBody;

class BombController final : public LevelPiece, public ICollisionListener {
 public:
  float discardRadius = 1.0f;
  float impactRadius = 5.0f;
  float impactForce = 10.0f;
  float explosionDelay = 1.0f;
  engine::Color bombActivationColor{1.0f, 0.25f, 0.25f, 1.0f};
  float bombActivationEnlargeScale = 1.1f;
  engine::SpriteRenderer* bombSpriteRenderer = nullptr;
  engine::GameObject* explosionEffectObject = nullptr;
  PhysicsBody* body = nullptr;
  physics::Collider* collider = nullptr;
  physics::Collider* discardArea = nullptr;
  physics::Collider* impactArea = nullptr;

  bool IsActivated() const { return _activated; }
  bool IsExploded() const { return _exploded; }
  void Explode();
  void OnCollisionEnter2D(physics::Collider& own, physics::Collider& other, float relativeSpeed) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _activated = false;
  bool _exploded = false;
  double _activatedTime = 0.0;
};

}  // namespace tilvane::side_games::pin_puzzle
