// The level scene's camera. For now it only names the camera; framing the board arrives with the level scene.
#pragma once

namespace tilvane::engine {
class Camera;
}

namespace tilvane::level {

class CameraController {
 public:
  engine::Camera* Camera = nullptr;
};

}  // namespace tilvane::level
