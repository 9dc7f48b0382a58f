// A pusher: every physics step it changes the velocity of the items, boxes and bombs on its box by
// acceleration along its up direction, whatever their mass.
#pragma once
#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::physics {
class Collider;
}

namespace tilvane::side_games::pin_puzzle {

class ItemPusher final : public LevelPiece {
 public:
  engine::Vector2 size{1.0f, 1.0f};
  float acceleration = 10.0f;
  physics::Collider* box = nullptr;

  void Push(float dt);

 protected:
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace tilvane::side_games::pin_puzzle
