// The level's mechanical props besides pins.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include "app/config/MiniGameConfig.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "side_games/pin_puzzle/BombController.h"
#include "side_games/pin_puzzle/FanController.h"
#include "side_games/pin_puzzle/FloatingPlatformController.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/ItemPusher.h"
#include "side_games/pin_puzzle/ItemSpawner.h"
#include "side_games/pin_puzzle/LevelBoundaryController.h"
#include "side_games/pin_puzzle/PhysicsBody.h"
#include "side_games/pin_puzzle/PortalController.h"
#include "side_games/pin_puzzle/SpinnerController.h"
#include "side_games/pin_puzzle/WeightTriggeredMover.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// What fans, pushers and portals act on. Find gives null for an inactive owner, so colliders of
// switched-off objects do not count.
bool CarriesPushable(const physics::Collider& c) {
  return LevelPhysics::Find<ItemController>(c) || LevelPhysics::Find<ItemBoxController>(c) || LevelPhysics::Find<BombController>(c);
}

// Unit vector of an object's own up after a counter-clockwise turn: 0 degrees gives (0, 1), 90
// degrees gives (-1, 0).
engine::Vector2 Up(float degrees) { return {-std::sin(degrees * kRadians), std::cos(degrees * kRadians)}; }

// The area's own rotation, read from its body (the body follows the object before each step).
float AreaRotation(const physics::Collider& area) { return area.GetBody().Angle(); }

}  // namespace

// --- fan ---

void FanController::Start() {
  if (inputController == nullptr) inputController = gameObject().GetComponentInChildren<InputController>();
  if (inputController != nullptr)
    inputController->SetClickAction([this] {
      // The layout is refreshed on every click, even when the click does not toggle the fan.
      if (toggleOnClick) isTurnedOn = !isTurnedOn;
      UpdateLayout();
    });
  UpdateLayout();
}

void FanController::UpdateLayout() {
  if (areaScalerTransform != nullptr) {
    const engine::Vector3 s = areaScalerTransform->LocalScale();
    areaScalerTransform->SetLocalScale({areaSize.x, areaSize.y, s.z});
  }
  if (turnedOnObject != nullptr) turnedOnObject->SetActive(isTurnedOn);
  if (turnedOffObject != nullptr) turnedOffObject->SetActive(!isTurnedOn);
}

void FanController::FixedUpdate() { Push(core::Time::FixedDeltaTime()); }

// The force is applied for each overlapping collider and scaled by dt: an intensity of 50 at a
// step of 0.02 s gives a force of 1 along the area's up.
void FanController::Push(float dt) {
  if (!isTurnedOn || area == nullptr) return;
  const engine::Vector2 up = Up(AreaRotation(*area));
  std::vector<physics::Collider*> inside;
  area->Overlap(inside);
  for (physics::Collider* c : inside)
    if (CarriesPushable(*c)) c->GetBody().AddForce(up * (pushIntensity * dt));
}

// --- pusher ---

void ItemPusher::Start() {
  if (box != nullptr) box->SetSize(size);
}

void ItemPusher::FixedUpdate() { Push(core::Time::FixedDeltaTime()); }

// Changes velocity directly, so mass plays no part: an acceleration of 10 at a step of 0.02 s adds
// 0.2 along the area's up. The set of bodies makes sure that a body with several colliders in the
// box is sped up once per step.
void ItemPusher::Push(float dt) {
  if (box == nullptr) return;
  const engine::Vector2 up = Up(AreaRotation(*box));
  std::vector<physics::Collider*> inside;
  box->Overlap(inside);
  std::set<physics::Body*> pushed;
  for (physics::Collider* c : inside)
    if (CarriesPushable(*c) && pushed.insert(&c->GetBody()).second)
      c->GetBody().SetVelocity(c->GetBody().Velocity() + up * (acceleration * dt));
}

// --- portal ---

void PortalController::OnTriggerEnter2D(physics::Collider&, physics::Collider& other) {
  // First half of a trip: the object is drawn to this portal's centre while it shrinks, then
  // handed to the exit's Spawn with the scale it had on entry.
  if (trigger == nullptr || nextPortal == nullptr) return;
  physics::Body& body = other.GetBody();
  // A body in `_spawningObjects` is arriving at this portal or has just arrived; without this test
  // its own overlap with the trigger would send it off again.
  if (_spawningObjects.count(&body) || !CarriesPushable(other)) return;
  engine::GameObject* owner = LevelPhysics::OwnerOf(other);
  if (owner == nullptr) return;
  // Simulation stays off for the whole trip, and Release turns it back on.
  body.SetSimulated(false);
  engine::Transform* t = &owner->transform();
  const engine::Vector3 scale = t->LocalScale();
  const engine::Vector3 to = transform().Position();
  const float duration = Context().config->timing.portalMoveInDuration;
  // Handles: the move may be cut short because the level (the exit, the body) is going.
  engine::Ref<PortalController> exit(nextPortal);
  engine::Ref<PhysicsBody> moving(static_cast<PhysicsBody*>(body.UserData()));
  // Shared by both copies of the callback, since a tween may report completion and kill; only the
  // first report acts. A killed move still hands the body on, as it would otherwise stay out of
  // the simulation.
  auto done = std::make_shared<bool>(false);
  auto hand = [exit, moving, scale, done] {
    if (*done) return;
    *done = true;
    if (exit && moving && moving->Body() != nullptr && !exit->IsDestroying() && !moving->IsDestroying())
      exit->Spawn(*moving->Body(), scale);
  };
  const engine::Vector3 from = t->Position();
  tween::Virtual<float>(0.0f, 1.0f, duration, [t, from, to, scale](float k) {
    // Cubic ease-in: at k = 0.5, e is 0.125, so the object has gone an eighth of the way and keeps
    // 0.875 of its scale. At k = 1 it is at the centre with no width or height.
    const float e = k * k * k;
    t->SetPosition({from.x + (to.x - from.x) * e, from.y + (to.y - from.y) * e, from.z});
    t->SetLocalScale({scale.x * (1.0f - e), scale.y * (1.0f - e), scale.z});
  }).SetTarget(t).OnComplete(hand).OnKill(hand);
}

// Second half of the trip, run on the exit portal. The body is listed before it is moved here, so
// this portal's trigger ignores it while it grows from the centre out to a random point within
// spawnRadius.
void PortalController::Spawn(physics::Body& body, engine::Vector3 scale) {
  _spawningObjects.insert(&body);
  auto* item = static_cast<PhysicsBody*>(body.UserData());
  engine::Transform* t = item != nullptr ? &item->transform() : nullptr;
  const engine::Vector3 at = transform().Position();
  // Radius first, then angle: both draws come from the level's seeded generator, so their order is
  // part of the result. An angle of 0 points straight up, so a radius of 0.5 then lands 0.5 above
  // the centre.
  const float r = Context().random->Range(0.0f, spawnRadius);
  const float a = Context().random->Range(0.0f, 2.0f * std::numbers::pi_v<float>);
  const engine::Vector3 to{at.x + r * std::sin(a), at.y + r * std::cos(a), at.z};
  engine::Ref<PortalController> self(this);
  engine::Ref<PhysicsBody> moving(static_cast<PhysicsBody*>(body.UserData()));
  auto done = std::make_shared<bool>(false);
  auto release = [self, moving, done] {
    if (*done) return;
    *done = true;
    if (self && moving && moving->Body() != nullptr && !self->IsDestroying() && !moving->IsDestroying())
      self->Release(*moving->Body());
  };
  if (t == nullptr) {
    release();
    return;
  }
  t->SetPosition(at);
  body.SetTransform(at.XY(), body.Angle());
  const float duration = Context().config->timing.portalMoveOutDuration;
  tween::Virtual<float>(0.0f, 1.0f, duration, [t, at, to, scale](float k) {
    // Cubic ease-out, the mirror of the way in: at k = 0.5, e is already 0.875.
    const float e = 1.0f - (1.0f - k) * (1.0f - k) * (1.0f - k);
    t->SetPosition({at.x + (to.x - at.x) * e, at.y + (to.y - at.y) * e, at.z});
    t->SetLocalScale({scale.x * e, scale.y * e, scale.z});
  }).SetTarget(t).OnComplete(release).OnKill(release);
}

// The tween moved the object and not its body, so the body is set to the object's place before
// simulation resumes; it would otherwise start again from the portal's centre.
void PortalController::Release(physics::Body& body) {
  auto* piece = static_cast<PhysicsBody*>(body.UserData());
  if (piece != nullptr) {
    const engine::Vector3 p = piece->transform().Position();
    body.SetTransform(p.XY(), body.Angle());
  }
  body.SetSimulated(true);
  _spawnedObjects.push_back(&body);
}

// Two lists make a delay. A released body moves to the second list in the next FixedUpdate and
// leaves `_spawningObjects` in the one after, so the world step between them, where its overlap
// with the trigger can be reported, is still ignored. The swap leaves the first list empty.
void PortalController::FixedUpdate() {
  for (physics::Body* body : _spawnedObjectsToForget) _spawningObjects.erase(body);
  _spawnedObjectsToForget.clear();
  _spawnedObjectsToForget.swap(_spawnedObjects);
}

// --- spinner ---

void SpinnerController::Start() {
  if (inputController == nullptr) inputController = gameObject().GetComponentInChildren<InputController>();
  if (inputController != nullptr)
    inputController->SetClickAction([this] {
      if (toggleDirectionOnClick) clockwise = !clockwise;
    });
  // A size of zero or less counts as 1. With a size of 3 the listed parts get a scale of 3 on
  // their axis, and the moved ones sit at a local y of 1.5.
  const float s = size > 0.0f ? size : 1.0f;
  for (engine::Transform* t : scaleXTransforms) {
    engine::Vector3 v = t->LocalScale();
    v.x = s;
    t->SetLocalScale(v);
  }
  for (engine::Transform* t : scaleYTransforms) {
    engine::Vector3 v = t->LocalScale();
    v.y = s;
    t->SetLocalScale(v);
  }
  for (engine::Transform* t : moveYTransforms) {
    engine::Vector3 v = t->LocalPosition();
    v.y = s / 2.0f;
    t->SetLocalPosition(v);
  }
}

void SpinnerController::FixedUpdate() { Spin(core::Time::FixedDeltaTime()); }

// The step is in degrees, positive for counter-clockwise: a speed of 90 clockwise over 0.02 s
// gives -1.8. The push areas are chosen by the sign of the step and not by `clockwise`, so a
// negative speed swaps them too.
void SpinnerController::Spin(float dt) {
  const float step = (clockwise ? -speed : speed) * dt;
  if (step == 0.0f || spinningTransform == nullptr) return;
  // Turning counter-clockwise carries what lies in the areas named for clockwise, as the levels are set up.
  const std::vector<physics::Collider*>& areas = step > 0.0f ? clockwisePushAreas : counterClockwisePushAreas;
  // A collider lying in two areas is gathered once, or it would be turned twice in one step.
  std::vector<physics::Collider*> gathered, inside;
  for (physics::Collider* area : areas) {
    area->Overlap(inside);
    for (physics::Collider* c : inside)
      if (std::find(gathered.begin(), gathered.end(), c) == gathered.end()) gathered.push_back(c);
  }
  const engine::Vector2 pivot = spinningTransform->Position().XY();
  const float c = std::cos(step * kRadians), s = std::sin(step * kRadians);
  for (physics::Collider* collider : gathered) {
    // Item boxes are not carried, unlike with fans and pushers.
    if (!LevelPhysics::Find<ItemController>(*collider) && !LevelPhysics::Find<BombController>(*collider)) continue;
    physics::Body& body = collider->GetBody();
    // Rotates the offset from the pivot: (1, 0) turned by 90 degrees becomes (0, 1). The body
    // moves along the arc but keeps its own angle.
    const engine::Vector2 d = body.Position() - pivot;
    body.SetTransform(pivot + engine::Vector2{d.x * c - d.y * s, d.x * s + d.y * c}, body.Angle());
  }
  spinningTransform->SetRotation(spinningTransform->Rotation() + step);
}

// --- floating platform ---

void FloatingPlatformController::Update() {
  if (targetTransform == nullptr) return;
  // One filled target item is enough to hold the platform where it is. The position comes from the
  // clock and is not accumulated, so once the zone is empty the platform takes the place the
  // current time gives.
  if (disableZone != nullptr && disableZone->FilledTargetItemsCount() > 0) return;
  const float k = offset * std::sin(static_cast<float>(core::Time::CurrentTime()) * speed + timeOffset);
  targetTransform->SetLocalPosition({origin.x + floatingDirection.x * k, origin.y + floatingDirection.y * k,
                                     origin.z + floatingDirection.z * k});
}

// --- weight-triggered mover ---

float WeightTriggeredMover::TargetShare() const {
  // Without a zone, or with a total of 0, the share is 0, which also avoids dividing by zero.
  // Three of four items give 0.75.
  if (zone == nullptr || zone->TotalTargetItemsCount() == 0) return 0.0f;
  return static_cast<float>(zone->FilledTargetItemsCount()) / static_cast<float>(zone->TotalTargetItemsCount());
}

// Begins at the current share, so enabling the mover causes no glide.
void WeightTriggeredMover::OnEnable() { _t = TargetShare(); }

void WeightTriggeredMover::Update() { Advance(core::Time::DeltaTime()); }

// The step grows with the gap to the target, is capped at maxSpeed * dt, and lands on the target
// when it would pass it. With a gap of 1, springSpeed 5, maxSpeed 2 and dt 0.02, the wanted 0.1 is
// cut to 0.04.
void WeightTriggeredMover::Advance(float dt) {
  const float target = TargetShare();
  float c = (target - _t) * dt * springSpeed;
  if (std::abs(c) > maxSpeed * dt) c = c > 0.0f ? maxSpeed * dt : -maxSpeed * dt;
  if (std::abs(target - _t) < std::abs(c)) _t = target;
  else _t += c;
  // A share above 1 still stops at the full position.
  const float k = std::clamp(_t, 0.0f, 1.0f);
  for (const PlatformMoverTarget& m : moveTargets)
    if (m.transform != nullptr)
      m.transform->SetLocalPosition({m.emptyPosition.x + (m.fullPosition.x - m.emptyPosition.x) * k,
                                     m.emptyPosition.y + (m.fullPosition.y - m.emptyPosition.y) * k,
                                     m.emptyPosition.z + (m.fullPosition.z - m.emptyPosition.z) * k});
}

// --- camera frame and background ---

void LevelBoundaryController::Start() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  const engine::Vector3 at = transform().Position();
  engine::Transform& ct = camera->transform();
  ct.SetPosition({at.x, at.y, ct.Position().z});
  const float padding = 1.0f + Context().config->layout.levelBoundaryPadding;
  const float aspect = camera->Aspect();
  // `size` is compared with orthographicSize, half the view's height, so it holds half extents.
  // The larger need wins: size (6, 8) at an aspect of 0.5 needs 12 for its width, and a padding of
  // 0.1 makes that 13.2.
  camera->orthographicSize = aspect == 0.0f ? size.y * padding : std::max(size.y, size.x / aspect) * padding;
}

// Reads the camera's position and size, so it has to run after LevelBoundaryController has set
// them.
void LevelBackgroundController::Fit() {
  auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  engine::Camera* camera = engine::Camera::Main();
  if (sprite == nullptr || camera == nullptr || sprite->size.x <= 0.0f || sprite->size.y <= 0.0f) return;
  const engine::Vector3 c = camera->transform().Position();
  transform().SetPosition({c.x, c.y, transform().Position().z});
  const float half = camera->orthographicSize;
  // The larger ratio covers the view both ways: a 4 by 4 sprite with a half height of 5 and an
  // aspect of 0.5 needs 1.25 across and 2.5 up, so k is 2.5.
  const float k = std::max(camera->Aspect() * half / (sprite->size.x / 2.0f), half / (sprite->size.y / 2.0f));
  transform().SetLocalScale({k, k, 1.0f});
}

}  // namespace tilvane::side_games::pin_puzzle
