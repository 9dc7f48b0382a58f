// A tweened move of a camera for the fashion game: to a destination clamped to the movement box when a
// move controller is set, over an animation record's duration, keeping the camera's depth.
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class Camera;
}

namespace tilvane::meta {

class CameraMoveController;

class CameraController final : public engine::Component {
 public:
  CameraMoveController* cameraMoveController = nullptr;  // may stay unset: no clamp
  engine::Camera* cam = nullptr;

  void MoveCamera(engine::Vector3 destination, const board::AnimationConfig& anim, std::function<void()> callback);
  // At once and unclamped.
  void SetCameraPosition(engine::Vector3 destination);

  void OnDestroy() override { _move.Kill(); }

 private:
  tween::Tween _move;
};

}  // namespace tilvane::meta
