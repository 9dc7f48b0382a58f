// Drag rotation in the fashion rooms: a horizontal drag that starts on the dressed character (the collider
// of the object named "GeneralRotatableObject") turns it step by step, one that starts elsewhere scrolls the
// camera; a drag keeps moving what it first moved. A step is made each time the pointer has travelled
// `rotationThreshold` pixels from the last step, at most one per frame. Releasing tweens every rotational
// object's quaternion y back to 0 and snaps the variation buttons'.
//
// Rotations about y are kept as quaternions on each transform (LocalQuaternion), written back as they are
// summed; whoever uses them normalises. While the scene's LockRotation is set the controller sees nothing,
// a release included. Main thread only.
#pragma once
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "ui/kit/actions/Quaternion.h"

namespace tilvane::engine {
class Camera;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::meta {
class CameraController;
}

namespace tilvane::side_games {

class FashionSceneData;

// A transform's rotation as a quaternion, for the turns the engine's z-only transforms cannot hold.
class LocalQuaternion final : public engine::Component {
 public:
  ui::GameActions::Quaternion value;
  static LocalQuaternion& Of(engine::Transform& transform);
};

class RotateController : public engine::Component, public di::IInjectable {
 public:
  static constexpr const char* RotatableObjectName = "GeneralRotatableObject";

  void Inject(di::Injector& in) override;
  void Awake() override;

  void ActivateRotation() { _isRotationActive = true; }
  void DeActivateRotation() { _isRotationActive = false; }
  bool IsRotationActive() const { return _isRotationActive; }
  bool IsTouching() const { return _isTouching; }

  std::vector<engine::Transform*> rotationalObjects;
  // Buttons that are gone are skipped.
  std::vector<engine::Ref<engine::Transform>> variationButtons;
  float fullRotationRange = 1.0f;
  float rotationThreshold = 20.0f;
  float cameraScrollThreshold = 0.5f;
  board::AnimationConfig rotateBackAnimation;
  board::AnimationConfig cameraScrollAnim;
  engine::Vector2 minValue{0, 0};
  engine::Vector2 maxValue{100000, 100000};
  // The map camera's mover; none leaves camera steps without effect.
  meta::CameraController* cameraController = nullptr;

 private:
  void Update() override;
  bool HitsCharacter(engine::Vector2 pointer) const;
  void RotateCharacter(bool isInRightDirection, engine::Vector2 pointer);
  void IncreaseVariationButtonsYRotation(float amount);
  void ScrollCamera(bool scrollToRightDirection, engine::Vector2 pointer);
  void RotateBack();

  FashionSceneData* _fashionData = nullptr;
  bool _isTouching = false;
  bool _isTouchingKid = false;
  bool _isTouchingCamera = false;
  engine::Vector3 _startPosition;
  float _yChangeInEveryThreshold = 0.0f;
  bool _isRotationActive = true;
};

}  // namespace tilvane::side_games
