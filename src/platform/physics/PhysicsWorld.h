// 2D physics on Box2D. The world owns its bodies (and they their colliders). It moves only when Step is
// called, which the game does once per fixed step of the engine, always with the same iteration counts, so
// the same bodies made in the same order and given the same inputs end in the same places, bit for bit.
//
// Events are raised after the step that caused them, in the order the solver found them, never during it:
// a handler may create, move, disable and destroy bodies. OnCollisionEnter runs once when two solid colliders
// begin to touch, with their relative speed; OnTriggerEnter once when a collider begins to overlap a
// trigger. Both run for each side of the pair (the collider first, the other second). Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsTypes.h"

class b2World;

namespace tilvane::physics {

class PhysicsWorld {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;

  explicit PhysicsWorld(Vector2 gravity = {0.0f, -9.81f});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);
  // Resting bodies fall asleep and cost nothing until touched (on by default); off keeps every body awake.
  void SetAllowSleeping(bool allow);

  Body& CreateBody(const BodyDef& def);
  // Destroys the body and its colliders; during event dispatch, once the dispatch ends.
  void DestroyBody(Body& body);
  void Step(float dt);
  std::int64_t StepCount() const { return _steps; }
  const std::vector<std::unique_ptr<Body>>& Bodies() const { return _bodies; }

  // (this collider, the other one, relative speed)
  core::Event<Collider&, Collider&, float> OnCollisionEnter;
  // (the trigger, the collider that entered it)
  core::Event<Collider&, Collider&> OnTriggerEnter;

 private:
  friend class Body;
  friend class Collider;
  class Listener;
  struct Began {
    Collider* a;
    Collider* b;
    float relativeSpeed;
    bool trigger;
  };
  void BeginTouch(Collider* a, Collider* b, float relativeSpeed, bool trigger);
  void EndTouch(Collider* a, Collider* b);
  void ForgetCollider(Collider* collider);
  void Dispatch();
  void DestroyNow(Body& body);

  std::unique_ptr<b2World> _world;
  std::unique_ptr<Listener> _listener;
  std::vector<std::unique_ptr<Body>> _bodies;
  // Pieces of two colliders in touch: a polygon's pieces touch one by one, but the colliders meet once.
  std::map<std::pair<Collider*, Collider*>, int> _touching;
  std::vector<Began> _began;
  std::vector<Body*> _doomed;
  std::int64_t _steps = 0;
  bool _dispatching = false;
};

}  // namespace tilvane::physics
