// A platform that floats up and down about its origin until its zone (when it has one) holds an item.
#pragma once
#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::side_games::pin_puzzle {

class ZoneController;

class FloatingPlatformController final : public LevelPiece {
 public:
  engine::Transform* targetTransform = nullptr;
  engine::Vector3 origin;
  engine::Vector3 floatingDirection{0.0f, 1.0f, 0.0f};
  float offset = 0.1f;
  float speed = 1.0f;  // radians per second
  float timeOffset = 0.0f;
  ZoneController* disableZone = nullptr;

 protected:
  void Update() override;
};

}  // namespace tilvane::side_games::pin_puzzle
