// A rigid body of a PhysicsWorld, made only by PhysicsWorld::CreateBody and owned by the world; it owns its
// colliders. Positions are world units, angles degrees counter-clockwise.
#pragma once
#include <memory>
#include <span>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsTypes.h"

class b2Body;

namespace tilvane::physics {

class PhysicsWorld;

class Body {
 public:
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;
  ~Body();

  PhysicsWorld& World() const { return *_world; }
  BodyType Type() const;
  void SetType(BodyType type);
  void* UserData() const { return _userData; }
  void SetUserData(void* data) { _userData = data; }

  Vector2 Position() const;
  float Angle() const;
  // Moves the body at once, without sweeping through what lies between.
  void SetTransform(Vector2 position, float angle);
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  float AngularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // A force at the centre of mass, applied during the next step.
  void AddForce(Vector2 force);

  // A body that is not simulated does not move, touches nothing and is found by no query.
  bool Simulated() const;
  void SetSimulated(bool simulated);
  bool Bullet() const;
  void SetBullet(bool bullet);

  float Mass() const;
  bool AutoMass() const { return _autoMass; }
  // Off: the current mass is kept whatever colliders are later added, removed or resized.
  void SetAutoMass(bool autoMass);

  Collider& AddCircle(float radius, const ColliderDef& def = {});
  Collider& AddBox(Vector2 size, const ColliderDef& def = {});
  Collider& AddPolygon(std::span<const Vector2> path, const ColliderDef& def = {});
  void RemoveCollider(Collider& collider);
  const std::vector<std::unique_ptr<Collider>>& Colliders() const { return _colliders; }

 private:
  friend class PhysicsWorld;
  friend class Collider;
  Body(PhysicsWorld& world, const BodyDef& def);
  Collider& Adopt(std::unique_ptr<Collider> collider);
  // After a collider changed: keeps the frozen mass when automatic mass is off.
  void AfterShapeChange();

  PhysicsWorld* _world;
  b2Body* _body = nullptr;
  void* _userData = nullptr;
  bool _autoMass = true;
  float _keptMass = 0.0f;
  float _keptInertia = 0.0f;
  std::vector<std::unique_ptr<Collider>> _colliders;
};

}  // namespace tilvane::physics
