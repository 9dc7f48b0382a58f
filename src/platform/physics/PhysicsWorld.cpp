/*
 * Runs the Box2D world and turns its contact callbacks into events raised after the step. During a
 * step the listener hands contacts to BeginTouch and EndTouch, which count touching pieces per
 * collider pair and queue one entry for the first. Dispatch then walks that queue and afterwards
 * destroys the bodies whose removal was put off. ForgetCollider must run before a collider's
 * fixtures are destroyed, so that neither the counts nor the queue keep its pointer.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace tilvane::physics {

namespace {
Collider* Of(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }
}  // namespace

// Box2D calls it inside the step, with the world locked: it only notes what began and ended.
class PhysicsWorld::Listener final : public b2ContactListener {
 public:
  explicit Listener(PhysicsWorld& world) : _world(world) {}
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    const b2Vec2 va = fa->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = fb->GetBody()->GetLinearVelocity();
    // Taken now, because the solver may change both velocities before the event is raised.
    // Velocities (3, 0) and (0, -4) differ by (3, 4), so the speed is 5; spin is left out.
    const float speed = (va - vb).Length();
    _world.BeginTouch(Of(fa), Of(fb), speed, fa->IsSensor() || fb->IsSensor());
  }
  void EndContact(b2Contact* contact) override {
    _world.EndTouch(Of(contact->GetFixtureA()), Of(contact->GetFixtureB()));
  }

 private:
  PhysicsWorld& _world;
};

PhysicsWorld::PhysicsWorld(Vector2 gravity)
    : _world(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))), _listener(std::make_unique<Listener>(*this)) {
  _world->SetContactListener(_listener.get());
  // Sub-stepping and warm starting stay at Box2D's defaults; nothing here depends on the wall clock.
  _world->SetAllowSleeping(true);
  _world->SetContinuousPhysics(true);
}

PhysicsWorld::~PhysicsWorld() {
  // Destroying fixtures would otherwise call back into the touch counts during teardown.
  _world->SetContactListener(nullptr);
  // The bodies go first while the Box2D world they live in is still there.
  while (!_bodies.empty()) {
    Body& body = *_bodies.back();
    // Colliders destroy their fixtures through the Box2D body, so they go before it.
    body._colliders.clear();
    _world->DestroyBody(body._body);
    body._body = nullptr;
    _bodies.pop_back();
  }
}

Vector2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = _world->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) { _world->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld::SetAllowSleeping(bool allow) { _world->SetAllowSleeping(allow); }

Body& PhysicsWorld::CreateBody(const BodyDef& def) {
  // Body's constructor is private, out of std::make_unique's reach. The vector holds pointers, so
  // references to bodies survive its growth.
  _bodies.push_back(std::unique_ptr<Body>(new Body(*this, def)));
  return *_bodies.back();
}

void PhysicsWorld::DestroyBody(Body& body) {
  if (_dispatching || _world->IsLocked()) {
    // A body asked for twice is queued once, or DestroyNow would run on it after it was freed.
    if (std::find(_doomed.begin(), _doomed.end(), &body) == _doomed.end()) _doomed.push_back(&body);
    return;
  }
  DestroyNow(body);
}

void PhysicsWorld::DestroyNow(Body& body) {
  for (auto& collider : body._colliders) ForgetCollider(collider.get());
  body._colliders.clear();
  _world->DestroyBody(body._body);
  body._body = nullptr;
  std::erase_if(_bodies, [&](const std::unique_ptr<Body>& b) { return b.get() == &body; });
}

void PhysicsWorld::Step(float dt) {
  _world->Step(dt, kVelocityIterations, kPositionIterations);
  ++_steps;
  Dispatch();
}

void PhysicsWorld::BeginTouch(Collider* a, Collider* b, float relativeSpeed, bool trigger) {
  if (a == nullptr || b == nullptr || a == b) return;
  // Box2D may report the pair either way round, so the key is ordered by address. A box on two
  // pieces of a polygon counts 1, then 2, and queues one event; the pair is erased when both
  // pieces have parted.
  auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
  if (_touching[key]++ == 0) _began.push_back({a, b, relativeSpeed, trigger});
}

void PhysicsWorld::EndTouch(Collider* a, Collider* b) {
  if (a == nullptr || b == nullptr) return;
  auto key = a < b ? std::make_pair(a, b) : std::make_pair(b, a);
  auto it = _touching.find(key);
  if (it != _touching.end() && --it->second <= 0) _touching.erase(it);
}

void PhysicsWorld::ForgetCollider(Collider* collider) {
  std::erase_if(_touching, [&](const auto& entry) { return entry.first.first == collider || entry.first.second == collider; });
  // Entries are blanked, not erased, because Dispatch may be walking the list by index.
  for (Began& began : _began)
    if (began.a == collider || began.b == collider) began.a = began.b = nullptr;
}

void PhysicsWorld::Dispatch() {
  if (_dispatching) return;
  _dispatching = true;
  // Handlers may make new contacts only in a later step, so the list does not grow while it is read; an
  // entry whose collider went meanwhile is blanked by ForgetCollider.
  for (std::size_t i = 0; i < _began.size(); ++i) {
    const Began began = _began[i];
    auto doomed = [&](Collider* c) {
      return c == nullptr || std::find(_doomed.begin(), _doomed.end(), &c->GetBody()) != _doomed.end();
    };
    if (doomed(began.a) || doomed(began.b)) continue;
    if (began.trigger) {
      if (began.a->IsTrigger()) OnTriggerEnter(*began.a, *began.b);
      if (began.b->IsTrigger() && !doomed(began.a)) OnTriggerEnter(*began.b, *began.a);
    } else {
      OnCollisionEnter(*began.a, *began.b, began.relativeSpeed);
      if (!doomed(began.a) && !doomed(began.b)) OnCollisionEnter(*began.b, *began.a, began.relativeSpeed);
    }
  }
  _began.clear();
  _dispatching = false;
  std::vector<Body*> doomed;
  // Empties _doomed before the bodies are freed, so no pointer to them is left for the next
  // dispatch.
  doomed.swap(_doomed);
  for (Body* body : doomed) DestroyNow(*body);
}

}  // namespace tilvane::physics
