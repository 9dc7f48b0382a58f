// Moves its targets between their empty and full places as its zone fills, following the fill share with
// a spring that never goes faster than maxSpeed (share of the travel per second).
#pragma once
#include <vector>

#include "platform/engine/Math.h"
#include "side_games/pin_puzzle/LevelPiece.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::side_games::pin_puzzle {

class ZoneController;

struct PlatformMoverTarget {
  engine::Transform* transform = nullptr;
  engine::Vector3 emptyPosition;
  engine::Vector3 fullPosition;
};

class WeightTriggeredMover final : public LevelPiece {
 public:
  ZoneController* zone = nullptr;
  std::vector<PlatformMoverTarget> moveTargets;
  float springSpeed = 1.0f;
  float maxSpeed = 1.0f;

  float Share() const { return _t; }
  float TargetShare() const;
  void Advance(float dt);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float _t = 0.0f;
};

}  // namespace tilvane::side_games::pin_puzzle
