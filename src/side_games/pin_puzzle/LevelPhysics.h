// Steps the level's physics world once per fixed step of the engine (after the pieces' FixedUpdate), moving
// the following bodies to their objects before and the leading objects to their bodies after; then hands
// each contact and trigger event to the components of the collider's object that listen for it. It is not a
// scene object but one of the level's services: the bodies' components let go of it as they are destroyed,
// in whatever order the scene's objects go, so it must outlive them all.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::engine {
class Engine;
}

namespace tilvane::side_games::pin_puzzle {

class PhysicsBody;

struct ICollisionListener {
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter2D(physics::Collider& own, physics::Collider& other, float relativeSpeed) = 0;
};

struct ITriggerListener {
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter2D(physics::Collider& trigger, physics::Collider& other) = 0;
};

class LevelPhysics final {
 public:
  // Hooks the fixed step of the engine in force (when one is) and the world's events.
  explicit LevelPhysics(LevelContext& context);
  ~LevelPhysics();
  LevelPhysics(const LevelPhysics&) = delete;
  LevelPhysics& operator=(const LevelPhysics&) = delete;

  // The object a collider belongs to (its owner), or null.
  static engine::GameObject* OwnerOf(const physics::Collider& collider);
  template <class T>
  static T* Find(const physics::Collider& collider) {
    engine::GameObject* owner = OwnerOf(collider);
    return owner != nullptr && owner->ActiveInHierarchy() ? owner->GetComponent<T>() : nullptr;
  }

  void Add(PhysicsBody& body);
  void Remove(PhysicsBody& body);
  // One step by hand, for tests that drive physics without frames.
  void Step(float dt);
  std::int64_t StepCount() const;

 private:
  LevelContext& _context;
  engine::Engine* _engine = nullptr;
  std::vector<PhysicsBody*> _bodies;
  std::size_t _fixedListener = 0;
  std::uint64_t _collisionHandler = 0;
  std::uint64_t _triggerHandler = 0;
};

}  // namespace tilvane::side_games::pin_puzzle
