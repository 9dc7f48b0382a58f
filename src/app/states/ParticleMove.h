// Drifts a decoration (a leaf, a cloud) across the scene: it moves along `direction` and wraps round, so it
// leaves through the top to come back at the left, and past `maxX` to come back from the top.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::app {

class ParticleMove final : public engine::Component {
 public:
  engine::GameObject* movingObject = nullptr;
  engine::Vector3 direction;
  int speed = 1;
  int minX = -20;
  int maxX = 20;

  // Height at or above which the object starts again at (`minX`, 0, 0).
  static constexpr float TopHeight = 19.0f;

  void Update() override;
};

}  // namespace tilvane::app
