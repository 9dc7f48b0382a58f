/*
 * Turns pointer drags into camera positions and clamps them to the movement box. A drag start
 * records the world point under the finger, dragging shifts the camera to bring that point back
 * under it, and the drag end may hand the last velocity to a glide that Update steps. _validaDrag
 * links the three handlers, and _afterPanMovement ties a glide to the drag that began it. Update
 * first looks for a changed ground, so the handlers reach the new drag source without outside
 * help.
 */
#include "meta/map/camera/CameraMoveController.h"

#include <algorithm>

#include "app/services/InputHandler.h"
#include "app/services/MapData.h"
#include "meta/map/camera/CameraBoundary.h"
#include "meta/map/camera/CameraZoomController.h"
#include "meta/map/objects/GroundObjectController.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/core/Time.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"

namespace tilvane::meta {

void CameraMoveController::Inject(di::Injector& in) { in.Optional(taskData).Optional(mapData); }

void CameraMoveController::Awake() { _cameraZoomController = gameObject().GetComponent<CameraZoomController>(); }

void CameraMoveController::Start() { Subscribe(input.Get()); }

void CameraMoveController::FollowGroundInput() {
  engine::BoxCollider2D* box = GetCameraBoundary();
  // Compares only the pointer, so the component lookup and the subscription run on a change of box
  // and not in each frame.
  if (box == _lastBoundary) return;
  _lastBoundary = box;
  // A new ground brings its own drag source on its collider; the old one went with the old ground.
  app::InputHandler* handler = box ? box->gameObject().GetComponent<app::InputHandler>() : nullptr;
  if (handler && handler != input.Get()) {
    input = engine::Ref<app::InputHandler>(handler);
    Subscribe(handler);
  }
}

void CameraMoveController::Subscribe(app::InputHandler* handler) {
  if (!handler) return;
  engine::Ref<CameraMoveController> self(this);
  // Assignment replaces whatever callback the handler held, so subscribing again does not stack up
  // calls.
  handler->OnDragStart = [self](const engine::PointerEventData& d) { if (self) self->OnDragStart(d); };
  handler->OnDragging = [self](const engine::PointerEventData& d) { if (self) self->OnDragging(d); };
  handler->OnDragEnd = [self](const engine::PointerEventData& d) { if (self) self->OnDragEnd(d); };
}

void CameraMoveController::OnDestroy() {
  if (app::InputHandler* handler = input.Get()) {
    handler->OnDragStart = nullptr;
    handler->OnDragging = nullptr;
    handler->OnDragEnd = nullptr;
  }
}

engine::Camera* CameraMoveController::Cam() {
  if (!mainCamera) mainCamera = engine::Camera::Main();
  return mainCamera;
}

bool CameraMoveController::IsLocked() const { return taskData && taskData->IsCameraLocked; }

bool CameraMoveController::Pinching() const { return _cameraZoomController && _cameraZoomController->Pinching(); }

engine::BoxCollider2D* CameraMoveController::GetCameraBoundary() const {
  if (cameraBoundary) return cameraBoundary;
  if (mapData && mapData->CurrentActiveGround) return mapData->CurrentActiveGround->GetCameraBoundary();
  return nullptr;
}

// Shrinks the box by half the view on each side and limits the camera's centre to what remains. A
// 20 by 10 box centred on 0 with a half view of 4 by 3 allows x from -6 to 6 and y from -2 to 2.
// This holds while the box is at least as large as the view.
engine::Vector3 CameraMoveController::Clamp(engine::Vector3 point, engine::Vector2 halfSize) const {
  const engine::BoxCollider2D* box = GetCameraBoundary();
  if (!box) return point;
  const engine::Vector3 scale = box->transform().LossyScale();
  const engine::Vector3 center = box->transform().TransformPoint(engine::Vector3(box->offset));
  const float ex = box->size.x * std::abs(scale.x) * 0.5f;
  const float ey = box->size.y * std::abs(scale.y) * 0.5f;
  auto axis = [](float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
  };
  point.x = axis(point.x, center.x - ex + halfSize.x, center.x + ex - halfSize.x);
  point.y = axis(point.y, center.y - ey + halfSize.y, center.y + ey - halfSize.y);
  return point;
}

engine::Vector3 CameraMoveController::ConstrainToMoveArea(engine::Vector3 point) {
  if (!GetCameraBoundary()) return point;
  _camBoundary = {CameraBoundary::HalfSize.x, CameraBoundary::HalfSize.y, 0.0f};
  return Clamp(point, CameraBoundary::HalfSize);
}

void CameraMoveController::Move(engine::Vector2 position) {
  engine::Camera* cam = Cam();
  if (!cam) return;
  // Reads the size from the camera rather than from CameraBoundary, whose values may predate a
  // zoom made in this frame.
  const engine::Vector2 half{cam->orthographicSize * cam->Aspect(), cam->orthographicSize};
  const float z = cam->transform().Position().z;
  const engine::Vector3 to = Clamp({position.x, position.y, z}, half);
  cam->transform().SetPosition({to.x, to.y, z});
}

void CameraMoveController::KeepCameraInMoveArea() {
  engine::Camera* cam = Cam();
  if (!cam) return;
  cam->transform().SetPosition(Clamp(cam->transform().Position(), CameraBoundary::HalfSize));
}

void CameraMoveController::MoveWithDelta(engine::Vector3 delta) {
  engine::Camera* cam = Cam();
  if (!cam) return;
  // Scales with the zoom, so a delta covers a similar share of the view: with _speed at 5 the
  // factor is 0.5 at the starting size and 1 at twice that size.
  const float factor = (_speed / 10.0f) * CameraBoundary::InitialSizeFactor;
  const engine::Vector3 to = cam->transform().Position() + delta * factor;
  cam->transform().SetPosition(Clamp(to, CameraBoundary::HalfSize));
}

engine::Vector3 CameraMoveController::WorldPoint(const engine::PointerEventData& data) {
  engine::Camera* cam = Cam();
  if (!cam) return {data.position.x, data.position.y, PointerDepth};
  const engine::Vector3 world = cam->ScreenToWorldPoint({data.position.x, data.position.y, 0.0f});
  // Both drag points get the same z, so their difference has none and the pan leaves the depth
  // alone.
  return {world.x, world.y, PointerDepth};
}

void CameraMoveController::Pan(const engine::PointerEventData& data) {
  engine::Camera* cam = Cam();
  if (!cam) return;
  _endpoint = WorldPoint(data);
  const engine::Vector3 at = cam->transform().Position();
  // With x 3 grabbed and the finger now over x 5, the camera moves by -2, which puts 3 under the
  // finger again. That is why _startPoint stays fixed for the whole drag.
  const engine::Vector3 to = ConstrainToMoveArea(at + (_startPoint - _endpoint));
  cam->transform().SetPosition({to.x, to.y, at.z});
}

void CameraMoveController::OnDragStart(const engine::PointerEventData& data) {
  if (IsLocked()) return;
  if (engine::Input::TouchCount() > 1) {
    _validaDrag = false;
    return;
  }
  _validaDrag = true;
  _startPoint = WorldPoint(data);
  _afterPanMovement = false;
}

void CameraMoveController::OnDragging(const engine::PointerEventData& data) {
  if (IsLocked() || !active || Pinching() || engine::Input::TouchCount() > 1 || !_validaDrag) return;
  Pan(data);
  // The camera moves against the finger, hence the signs. A delta of (6, 8) becomes (-6, -8) with
  // length 10, and the cap shortens it to (-3, -4).
  engine::Vector3 velocity{-data.delta.x, -data.delta.y, 0.0f};
  if (velocity.Magnitude() > MaxGlideSpeed) velocity = velocity.Normalized() * MaxGlideSpeed;
  _velocity = velocity;
}

void CameraMoveController::OnDragEnd(const engine::PointerEventData& data) {
  if (IsLocked() || Pinching() || engine::Input::TouchCount() > 1 || !_validaDrag) return;
  _afterPanMovement = true;
  Pan(data);
  if (_velocity.Magnitude() > GlideThreshold) {
    _gliding = true;
    _glideStartVelocity = _velocity;
    _glideTime = 0.0f;
    _glideRate = 1.0f;
  }
}

void CameraMoveController::Update() {
  FollowGroundInput();
  if (!_gliding) return;
  // A new drag start clears _afterPanMovement, which ends the glide at its next step.
  if (!_afterPanMovement) {
    _gliding = false;
    return;
  }
  engine::Camera* cam = Cam();
  if (!cam) return;
  const float dt = core::Time::DeltaTime();
  _glideTime += dt * _glideRate;
  // Falls in a straight line to zero over one second: a start speed of 4 is down to 3 after 0.25
  // seconds, and the whole glide covers about 2 units.
  _velocity = _glideStartVelocity * (1.0f - std::clamp(_glideTime, 0.0f, 1.0f));
  _velocity.z = 0.0f;
  const engine::Vector3 at = cam->transform().Position();
  const engine::Vector3 to = ConstrainToMoveArea(at + _velocity * dt);
  cam->transform().SetPosition({to.x, to.y, at.z});
  if (_glideTime >= 1.0f) _gliding = false;
}

}  // namespace tilvane::meta
