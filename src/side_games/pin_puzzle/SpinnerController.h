// A spinner: its blade turns by speed degrees a second and carries the items and bombs in its push areas
// round its pivot. A touch reverses it (also while its speed is 0, for later).
#pragma once
#include <vector>

#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::physics {
class Collider;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::side_games::pin_puzzle {

class InputController;

class SpinnerController final : public LevelPiece {
 public:
  InputController* inputController = nullptr;
  engine::Transform* spinningTransform = nullptr;
  float speed = 1.0f;
  bool clockwise = false;
  bool toggleDirectionOnClick = true;
  float size = 1.0f;
  std::vector<engine::Transform*> scaleXTransforms;
  std::vector<engine::Transform*> scaleYTransforms;
  std::vector<engine::Transform*> moveYTransforms;
  std::vector<physics::Collider*> clockwisePushAreas;
  std::vector<physics::Collider*> counterClockwisePushAreas;

  void Spin(float dt);

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace tilvane::side_games::pin_puzzle
