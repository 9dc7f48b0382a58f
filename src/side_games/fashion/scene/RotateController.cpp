/*
 * Polls the pointer every frame and turns horizontal travel into single steps, each of which turns
 * the character or scrolls the camera. The first step of a drag chooses the target by a hit test
 * and latches it in _isTouchingKid or _isTouchingCamera, which later steps obey without testing
 * again. _startPosition is the point the next step is measured from. Releasing the button clears
 * the three touch flags and starts the return to rest.
 */
#include "side_games/fashion/scene/RotateController.h"

#include "meta/map/camera/CameraController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"
#include "side_games/fashion/FashionSceneData.h"

namespace tilvane::side_games {

// Finds or adds the component, so repeated calls on one transform share a single value and the
// turns add up.
LocalQuaternion& LocalQuaternion::Of(engine::Transform& transform) {
  if (LocalQuaternion* existing = transform.gameObject().GetComponent<LocalQuaternion>()) return *existing;
  return transform.gameObject().AddComponent<LocalQuaternion>();
}

void RotateController::Inject(di::Injector& in) { in.Optional(_fashionData).Optional(cameraController); }

// Computed once here, so later changes to either field have no effect on the step. A threshold of
// 20 over a range of 400 gives 0.05 per step; a zero range gives no turn.
void RotateController::Awake() {
  _yChangeInEveryThreshold = fullRotationRange != 0.0f ? rotationThreshold / fullRotationRange : 0.0f;
}

void RotateController::Update() {
  if (_fashionData != nullptr && _fashionData->LockRotation) return;
  const engine::Vector2 pointer = engine::Input::MousePosition();
  const bool down = engine::Input::GetMouseButtonDown(0);
  if (down) {
    const bool inside = pointer.x >= minValue.x && pointer.x <= maxValue.x && pointer.y >= minValue.y && pointer.y <= maxValue.y;
    // The rectangle and the active flag are tested only on the press. A refused press leaves
    // _isTouching false and the whole drag is ignored, while a drag already accepted goes on after
    // DeActivateRotation.
    if (!inside || !_isRotationActive) return;
    _isTouching = true;
    _startPosition = pointer;
  }
  if (down || _isTouching) {
    // With a start at x 100 and a threshold of 20, x 120 gives 1, x 80 gives -1 and anything
    // between gives 0.
    int step = 0;
    if (pointer.x >= _startPosition.x + rotationThreshold) {
      step = 1;
    } else if (pointer.x <= _startPosition.x - rotationThreshold) {
      step = -1;
    }
    if (step != 0) {
      const bool right = step > 0;
      if (_isTouchingKid) {
        RotateCharacter(right, pointer);
      } else if (_isTouchingCamera) {
        ScrollCamera(right, pointer);
      } else if (HitsCharacter(pointer)) {
        RotateCharacter(right, pointer);
      } else {
        ScrollCamera(right, pointer);
      }
    }
  }
  if (engine::Input::GetMouseButtonUp(0)) {
    _isTouchingKid = false;
    _isTouchingCamera = false;
    _isTouching = false;
    RotateBack();
  }
}

// A missing object, collider or main camera counts as a miss, which makes the drag a camera drag.
bool RotateController::HitsCharacter(engine::Vector2 pointer) const {
  engine::GameObject* target = engine::GameObject::Find(RotatableObjectName);
  if (target == nullptr) return false;
  engine::Collider2D* collider = target->GetComponent<engine::Collider2D>();
  engine::Camera* camera = engine::Camera::Main();
  if (collider == nullptr || camera == nullptr) return false;
  const engine::Vector3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
  return collider->OverlapPoint({world.x, world.y});
}

void RotateController::RotateCharacter(bool isInRightDirection, engine::Vector2 pointer) {
  _isTouchingKid = true;
  for (engine::Transform* object : rotationalObjects) {
    _startPosition = pointer;
    if (object != nullptr) LocalQuaternion::Of(*object).value.y += isInRightDirection ? -_yChangeInEveryThreshold : _yChangeInEveryThreshold;
    IncreaseVariationButtonsYRotation(isInRightDirection ? _yChangeInEveryThreshold : -_yChangeInEveryThreshold);
  }
}

void RotateController::IncreaseVariationButtonsYRotation(float amount) {
  for (const engine::Ref<engine::Transform>& button : variationButtons) {
    if (button) LocalQuaternion::Of(*button).value.y += amount;
  }
}

// The latch and the new start point are set before the null check, so a drag without a camera
// controller still counts as a camera drag. Dragging right lowers the camera's x, so the scene
// appears to follow the finger.
void RotateController::ScrollCamera(bool scrollToRightDirection, engine::Vector2 pointer) {
  _isTouchingCamera = true;
  _startPosition = pointer;
  if (cameraController == nullptr) return;
  const engine::Vector3 at = cameraController->transform().LocalPosition();
  const float x = scrollToRightDirection ? at.x - cameraScrollThreshold : at.x + cameraScrollThreshold;
  cameraController->MoveCamera({x, at.y, at.z}, cameraScrollAnim, {});
}

void RotateController::RotateBack() {
  for (engine::Transform* object : rotationalObjects) {
    if (object == nullptr) continue;
    // The tween can outlive the component, so both callbacks hold a checked reference instead of a
    // raw pointer.
    engine::Ref<LocalQuaternion> rotation(&LocalQuaternion::Of(*object));
    tween::To<float>([rotation] { return rotation ? rotation->value.y : 0.0f; },
                     [rotation](float y) {
                       if (rotation) rotation->value.y = y;
                     },
                     0.0f, rotateBackAnimation.Duration);
  }
  for (const engine::Ref<engine::Transform>& button : variationButtons) {
    if (button) LocalQuaternion::Of(*button).value.y = 0.0f;
  }
}

}  // namespace tilvane::side_games
