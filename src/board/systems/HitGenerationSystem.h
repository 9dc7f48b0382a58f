// Generates the hits of matches, explosions, boosters and mechanics. Its frame work arrives with its feature.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class HitGenerationSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_hitHandlers);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  // In binding order: general, mechanic, match, explosion, booster, rainbow-activated items.
  const std::vector<HitHandler*>& GetHitHandlers() const { return _hitHandlers; }

 private:
  std::vector<HitHandler*> _hitHandlers;
};

}  // namespace tilvane::board
