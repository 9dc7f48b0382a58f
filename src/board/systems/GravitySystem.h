// Refills the board after pieces are destroyed: each step the straight-flow memo is cleared, then the logical moves
// (GravityEffectSystem) and the drawn positions (ItemPositionSystem) are updated, in that order. It owns neither
// sub-system: both are singles of the level's container that only this system runs.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class GravityEffectSystem;
class GravityStraightFlowCalculator;
class ItemPositionSystem;

class GravitySystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void Update(float dt) override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }

 private:
  GravityEffectSystem* _gravityEffectSystem = nullptr;
  ItemPositionSystem* _itemPositionSystem = nullptr;
  GravityStraightFlowCalculator* _gravityStraightFlowCalculator = nullptr;
};

}  // namespace tilvane::board
