// One-finger panning of the map camera, with a glide after a fling, and the clamps that keep every camera
// position inside the movement box: the component's own `cameraBoundary` when set, else the current
// ground's. The grabbed ground point stays under the finger; the player's drags do nothing while the task
// state locks the camera, while a pinch runs or while a second finger is down.
//
// Without a box (between the old ground's removal and the new one's arrival) positions stay unclamped.
// Lives on the map camera's object beside CameraZoomController; `input` is the ground's drag source, taken
// from the shown ground's collider whenever the ground changes.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class InputHandler;
class MapData;
}  // namespace tilvane::app
namespace tilvane::engine {
class BoxCollider2D;
class Camera;
struct PointerEventData;
}  // namespace tilvane::engine

namespace tilvane::meta {

class CameraZoomController;
class TaskData;

class CameraMoveController final : public engine::Component, public di::IInjectable {
 public:
  // A glide starts when the last drag's speed is above this, and starts no faster than the cap.
  static constexpr float GlideThreshold = 2.0f;
  static constexpr float MaxGlideSpeed = 5.0f;
  static constexpr float PointerDepth = -10.0f;

  void Inject(di::Injector& in) override;

  TaskData* taskData = nullptr;
  app::MapData* mapData = nullptr;
  engine::Ref<app::InputHandler> input;
  engine::BoxCollider2D* cameraBoundary = nullptr;
  engine::Camera* mainCamera = nullptr;  // the main camera when unset
  bool active = true;

  // Jumps at once to the clamped point (with the view size of now); z stays.
  void Move(engine::Vector2 position);
  // The point clamped with the last published view size, z unchanged; unchanged without a box.
  engine::Vector3 ConstrainToMoveArea(engine::Vector3 point);
  void KeepCameraInMoveArea();
  void MoveWithDelta(engine::Vector3 delta);
  engine::BoxCollider2D* GetCameraBoundary() const;

  void OnDragStart(const engine::PointerEventData& data);
  void OnDragging(const engine::PointerEventData& data);
  void OnDragEnd(const engine::PointerEventData& data);

  [[nodiscard]] bool IsGliding() const { return _afterPanMovement && _gliding; }
  [[nodiscard]] engine::Vector3 Velocity() const { return _velocity; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Camera* Cam();
  void Subscribe(app::InputHandler* handler);
  void FollowGroundInput();
  bool IsLocked() const;
  bool Pinching() const;
  engine::Vector3 WorldPoint(const engine::PointerEventData& data);
  void Pan(const engine::PointerEventData& data);
  // Each axis on its own; when the box is narrower than the view, its lower edge wins.
  engine::Vector3 Clamp(engine::Vector3 point, engine::Vector2 halfSize) const;

  float _speed = 5.0f;
  engine::Vector3 _startPoint;
  engine::Vector3 _endpoint;
  engine::Vector3 _velocity;
  engine::Vector3 _camBoundary;
  bool _validaDrag = false;
  bool _afterPanMovement = false;
  CameraZoomController* _cameraZoomController = nullptr;
  engine::BoxCollider2D* _lastBoundary = nullptr;
  // The glide, stepped once per frame while it runs.
  bool _gliding = false;
  engine::Vector3 _glideStartVelocity;
  float _glideTime = 0.0f;
  float _glideRate = 1.0f;
};

}  // namespace tilvane::meta
