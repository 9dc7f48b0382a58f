// Ties a physics body to its object. A dynamic body leads: after each step its object is put where the body
// is. A static or kinematic body follows: before each step it is put where its object is (so pins and props
// move by moving their objects). The body goes with the component; disabling the object stops simulating it.
#pragma once
#include "platform/physics/Body.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::side_games::pin_puzzle {

class PhysicsBody final : public LevelPiece {
 public:
  // Makes the body at the object's place; its colliders carry the object as their owner.
  physics::Body& Create(physics::BodyType type, bool bullet = false);
  physics::Body* Body() const { return _body; }
  bool Leads() const { return _body != nullptr && _body->Type() == physics::BodyType::Dynamic; }
  // Whether the body takes part in the simulation while its object is active.
  void SetSimulated(bool simulated);
  bool WantsSimulation() const { return _simulated; }

  physics::Collider& AddCircle(float radius, physics::ColliderDef def = {});
  physics::Collider& AddBox(physics::Vector2 size, physics::ColliderDef def = {});
  physics::Collider& AddPolygon(std::span<const physics::Vector2> path, physics::ColliderDef def = {});

  void PushToBody();
  void PullFromBody();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  physics::Body* _body = nullptr;
  bool _simulated = true;
};

}  // namespace tilvane::side_games::pin_puzzle
