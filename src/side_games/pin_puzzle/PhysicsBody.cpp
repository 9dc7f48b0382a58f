/*
 * Keeps one simulated body in step with its game object and ties the body's life to the
 * component's. Create has to run before colliders are added, since the Add functions use the body
 * directly. The wish set through SetSimulated is stored apart from the object's active state, and
 * the body is simulated when both agree.
 */
#include "side_games/pin_puzzle/PhysicsBody.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::side_games::pin_puzzle {

physics::Body& PhysicsBody::Create(physics::BodyType type, bool bullet) {
  // A second call returns the existing body and ignores its arguments, so the type cannot be
  // changed this way.
  if (_body != nullptr) return *_body;
  const engine::Vector3 p = transform().Position();
  _body = &Context().world->CreateBody(
      {.type = type, .position = {p.x, p.y}, .angle = transform().Rotation(), .bullet = bullet, .userData = this});
  Context().physics->Add(*this);
  _body->SetSimulated(_simulated && gameObject().ActiveInHierarchy());
  return *_body;
}

void PhysicsBody::SetSimulated(bool simulated) {
  // Remembered even without a body, so that Create and OnEnable can apply it later.
  _simulated = simulated;
  if (_body != nullptr) _body->SetSimulated(simulated && gameObject().ActiveInHierarchy());
}

physics::Collider& PhysicsBody::AddCircle(float radius, physics::ColliderDef def) {
  def.userData = &gameObject();
  return _body->AddCircle(radius, def);
}

physics::Collider& PhysicsBody::AddBox(physics::Vector2 size, physics::ColliderDef def) {
  def.userData = &gameObject();
  return _body->AddBox(size, def);
}

physics::Collider& PhysicsBody::AddPolygon(std::span<const physics::Vector2> path, physics::ColliderDef def) {
  def.userData = &gameObject();
  return _body->AddPolygon(path, def);
}

void PhysicsBody::PushToBody() {
  if (_body == nullptr || !_body->Simulated()) return;
  const engine::Vector3 p = transform().Position();
  const physics::Vector2 at{p.x, p.y};
  const float angle = transform().Rotation();
  // An object that has not moved leaves its body untouched.
  if (_body->Position() != at || _body->Angle() != angle) _body->SetTransform(at, angle);
}

void PhysicsBody::PullFromBody() {
  if (_body == nullptr || !_body->Simulated()) return;
  const physics::Vector2 p = _body->Position();
  // The simulation is flat, so the object's own z is kept.
  transform().SetPosition({p.x, p.y, transform().Position().z});
  transform().SetRotation(_body->Angle());
}

void PhysicsBody::OnEnable() {
  if (_body != nullptr) _body->SetSimulated(_simulated);
}

void PhysicsBody::OnDisable() {
  if (_body != nullptr) _body->SetSimulated(false);
}

void PhysicsBody::OnDestroy() {
  if (_body == nullptr) return;
  // The body leaves the level's list before it is destroyed, so the list does not keep a component
  // whose body is gone.
  Context().physics->Remove(*this);
  Context().world->DestroyBody(*_body);
  _body = nullptr;
}

}  // namespace tilvane::side_games::pin_puzzle
