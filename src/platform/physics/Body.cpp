/*
 * Wraps one Box2D body, translating vectors, body types and angles between the platform's terms
 * and Box2D's. The body owns its colliders, and the world is told to forget them when they are
 * removed or simulation is switched off. With automatic mass off, the mass and inertia captured at
 * that moment are put back after a type change or a collider removal.
 */
#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numbers>

#include "platform/physics/PhysicsWorld.h"

namespace tilvane::physics {
namespace {

// Degrees in one radian, about 57.3: multiply to get degrees, divide to get radians, so 90 /
// kDegrees is about 1.571.
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToB2(BodyType type) {
  switch (type) {
    case BodyType::Static: return b2_staticBody;
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Dynamic: return b2_dynamicBody;
  }
  return b2_dynamicBody;
}

}  // namespace

Body::Body(PhysicsWorld& world, const BodyDef& def) : _world(&world), _userData(def.userData) {
  b2BodyDef bd;
  bd.type = ToB2(def.type);
  bd.position.Set(def.position.x, def.position.y);
  bd.angle = def.angle / kDegrees;
  bd.gravityScale = def.gravityScale;
  bd.linearDamping = def.linearDamping;
  bd.angularDamping = def.angularDamping;
  bd.fixedRotation = def.fixedRotation;
  bd.bullet = def.bullet;
  // Box2D carries this object's address, so the Body must stay at the same place in memory while
  // the Box2D body exists.
  bd.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  _body = world._world->CreateBody(&bd);
}

Body::~Body() = default;

BodyType Body::Type() const {
  switch (_body->GetType()) {
    case b2_staticBody: return BodyType::Static;
    case b2_kinematicBody: return BodyType::Kinematic;
    default: return BodyType::Dynamic;
  }
}

void Body::SetType(BodyType type) {
  _body->SetType(ToB2(type));
  // Box2D recomputes the mass when the type changes, which would discard a kept mass.
  AfterShapeChange();
}

Vector2 Body::Position() const {
  const b2Vec2 p = _body->GetPosition();
  return {p.x, p.y};
}

float Body::Angle() const { return _body->GetAngle() * kDegrees; }

void Body::SetTransform(Vector2 position, float angle) {
  _body->SetTransform(b2Vec2(position.x, position.y), angle / kDegrees);
  // Box2D does not wake a body that is moved this way, so a sleeping one would stay still at its
  // new place.
  _body->SetAwake(true);
}

Vector2 Body::Velocity() const {
  const b2Vec2 v = _body->GetLinearVelocity();
  return {v.x, v.y};
}

void Body::SetVelocity(Vector2 velocity) { _body->SetLinearVelocity(b2Vec2(velocity.x, velocity.y)); }

float Body::AngularVelocity() const { return _body->GetAngularVelocity() * kDegrees; }

void Body::SetAngularVelocity(float degreesPerSecond) { _body->SetAngularVelocity(degreesPerSecond / kDegrees); }

void Body::AddForce(Vector2 force) { _body->ApplyForceToCenter(b2Vec2(force.x, force.y), true); }

bool Body::Simulated() const { return _body->IsEnabled(); }

void Body::SetSimulated(bool simulated) {
  // Leaving early on an unchanged state also avoids telling the world to forget the colliders
  // again.
  if (_body->IsEnabled() == simulated) return;
  _body->SetEnabled(simulated);
  if (!simulated)
    for (auto& collider : _colliders) _world->ForgetCollider(collider.get());
}

bool Body::Bullet() const { return _body->IsBullet(); }

void Body::SetBullet(bool bullet) { _body->SetBullet(bullet); }

float Body::Mass() const { return _body->GetMass(); }

void Body::SetAutoMass(bool autoMass) {
  _autoMass = autoMass;
  if (autoMass) {
    _body->ResetMassData();
    return;
  }
  // Captures the mass as it is now; later shape changes restore these two numbers.
  b2MassData data;
  _body->GetMassData(&data);
  _keptMass = data.mass;
  _keptInertia = data.I;
}

void Body::AfterShapeChange() {
  if (_autoMass || _body->GetType() != b2_dynamicBody) return;
  b2MassData data;
  _body->GetMassData(&data);
  // Only mass and inertia are replaced; the centre of mass stays as Box2D last had it.
  data.mass = _keptMass;
  data.I = _keptInertia;
  _body->SetMassData(&data);
}

Collider& Body::Adopt(std::unique_ptr<Collider> collider) {
  _colliders.push_back(std::move(collider));
  Collider& c = *_colliders.back();
  // Rebuild runs last, so the callers must set the radius, size or path first. The reference stays
  // valid as the list grows, because the list holds pointers.
  c.Rebuild();
  return c;
}

Collider& Body::AddCircle(float radius, const ColliderDef& def) {
  auto collider = std::unique_ptr<Collider>(new Collider(*this, Collider::Shape::Circle, def));
  collider->_radius = radius;
  return Adopt(std::move(collider));
}

Collider& Body::AddBox(Vector2 size, const ColliderDef& def) {
  auto collider = std::unique_ptr<Collider>(new Collider(*this, Collider::Shape::Box, def));
  collider->_size = size;
  return Adopt(std::move(collider));
}

Collider& Body::AddPolygon(std::span<const Vector2> path, const ColliderDef& def) {
  auto collider = std::unique_ptr<Collider>(new Collider(*this, Collider::Shape::Polygon, def));
  collider->_path.assign(path.begin(), path.end());
  return Adopt(std::move(collider));
}

void Body::RemoveCollider(Collider& collider) {
  // The world must drop its pointer before the erase frees the collider; the caller's reference is
  // dead afterwards.
  _world->ForgetCollider(&collider);
  std::erase_if(_colliders, [&](const std::unique_ptr<Collider>& c) { return c.get() == &collider; });
  AfterShapeChange();
}

}  // namespace tilvane::physics
