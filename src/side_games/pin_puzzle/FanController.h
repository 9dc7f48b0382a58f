// A fan: while on, every physics step it pushes the items, boxes and bombs in its area along the area's up
// direction with pushIntensity per second (a force: heavier bodies move less). A touch switches it.
#pragma once
#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::physics {
class Collider;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}

namespace tilvane::side_games::pin_puzzle {

class InputController;

class FanController final : public LevelPiece {
 public:
  InputController* inputController = nullptr;
  physics::Collider* area = nullptr;
  engine::Transform* areaScalerTransform = nullptr;
  engine::Vector2 areaSize{1.0f, 4.0f};
  float pushIntensity = 0.0f;
  bool isTurnedOn = false;
  bool toggleOnClick = true;
  engine::GameObject* turnedOnObject = nullptr;
  engine::GameObject* turnedOffObject = nullptr;

  void Push(float dt);

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  void UpdateLayout();
};

}  // namespace tilvane::side_games::pin_puzzle
