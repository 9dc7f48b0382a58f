/*
 * Ties a physics world to the scene: the constructor hooks the world's collision and trigger
 * events and, if an engine is current, its fixed step, and the destructor unhooks them. Bodies
 * register as plain pointers, which Step walks twice, once on each side of the world's step. A
 * collider's user data is read as its GameObject, which is how an event finds the components to
 * notify.
 */
#include "side_games/pin_puzzle/LevelPhysics.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "side_games/pin_puzzle/PhysicsBody.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

template <class Listener, class F>
void Notify(engine::GameObject* owner, F&& call) {
  if (owner == nullptr || !owner->ActiveInHierarchy()) return;
  // A listener may destroy components of the object: walk a copy.
  std::vector<engine::Component*> components;
  for (const auto& c : owner->Components()) components.push_back(c.get());
  // Whether a component is enabled is asked just before its call, so one disabled by an earlier
  // listener is passed over.
  for (engine::Component* c : components)
    if (auto* listener = dynamic_cast<Listener*>(c); listener && c->IsActiveAndEnabled()) call(*listener);
}

}  // namespace

engine::GameObject* LevelPhysics::OwnerOf(const physics::Collider& collider) {
  return static_cast<engine::GameObject*>(collider.UserData());
}

void LevelPhysics::Add(PhysicsBody& body) { _bodies.push_back(&body); }

// Matches by address; a body that is not in the list changes nothing.
void LevelPhysics::Remove(PhysicsBody& body) { std::erase(_bodies, &body); }

std::int64_t LevelPhysics::StepCount() const { return _context.world->StepCount(); }

LevelPhysics::LevelPhysics(LevelContext& context) : _context(context) {
  physics::PhysicsWorld& world = *_context.world;
  _collisionHandler = world.OnCollisionEnter.Add([](physics::Collider& own, physics::Collider& other, float speed) {
    Notify<ICollisionListener>(OwnerOf(own), [&](ICollisionListener& l) { l.OnCollisionEnter2D(own, other, speed); });
  });
  _triggerHandler = world.OnTriggerEnter.Add([](physics::Collider& trigger, physics::Collider& other) {
    Notify<ITriggerListener>(OwnerOf(trigger), [&](ITriggerListener& l) { l.OnTriggerEnter2D(trigger, other); });
  });
  if (engine::Engine::HasCurrent()) {
    _engine = &engine::Engine::Current();
    // The listener captures `this`, so it has to come off the engine before this object goes.
    _fixedListener = _engine->AddFixedStepListener([this](float dt) { Step(dt); });
  }
}

LevelPhysics::~LevelPhysics() {
  // The engine may have ended first (it does in tests, whose services outlive it).
  if (_engine != nullptr && engine::Engine::HasCurrent() && &engine::Engine::Current() == _engine)
    _engine->RemoveFixedStepListener(_fixedListener);
  _context.world->OnCollisionEnter.Remove(_collisionHandler);
  _context.world->OnTriggerEnter.Remove(_triggerHandler);
}

// Leads is asked again after the world's step, so a body that starts to lead during the step's
// events is already pulled from in the same step.
void LevelPhysics::Step(float dt) {
  for (PhysicsBody* body : _bodies)
    if (!body->Leads()) body->PushToBody();
  _context.world->Step(dt);
  // Handlers of the step's events may have added or removed bodies; the list is read after them.
  for (std::size_t i = 0; i < _bodies.size(); ++i)
    if (_bodies[i]->Leads()) _bodies[i]->PullFromBody();
}

}  // namespace tilvane::side_games::pin_puzzle
