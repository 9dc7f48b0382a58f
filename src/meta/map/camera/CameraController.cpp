/*
 * Moves a camera on the x and y axes, either at once or with a tween, and keeps its current depth
 * in both cases.
 */
#include "meta/map/camera/CameraController.h"

#include "meta/map/camera/CameraMoveController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::meta {

void CameraController::MoveCamera(engine::Vector3 destination, const board::AnimationConfig& anim,
                                  std::function<void()> callback) {
  if (!cam) return;
  destination.z = cam->transform().Position().z;
  // The clamp is applied once, to the end point, with the view size last published; a zoom during
  // the move does not change the destination.
  if (cameraMoveController) destination = cameraMoveController->ConstrainToMoveArea(destination);
  engine::Ref<engine::Camera> target(cam);
  // Stops the earlier move first, so that two of these tweens do not write the camera's position
  // at the same time.
  _move.Kill();
  _move = tween::To<engine::Vector3>([target] { return target ? target->transform().Position() : engine::Vector3{}; },
                                     [target](engine::Vector3 v) { if (target) target->transform().SetPosition(v); },
                                     destination, anim.Duration)
              .SetTarget(this)
              .OnComplete([done = std::move(callback)] {
                if (done) done();
              });
}

void CameraController::SetCameraPosition(engine::Vector3 destination) {
  if (!cam) return;
  const float z = cam->transform().Position().z;
  cam->transform().SetPosition({destination.x, destination.y, z});
}

}  // namespace tilvane::meta
