// Lets items fall, slide and come out of portals. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/GravityEffectSystem.h"
#include "board/systems/ItemPositionSystem.h"

namespace tilvane::board {

class GravitySystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_gravityEffectSystem)(_itemPositionSystem);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

 private:
  GravityEffectSystem* _gravityEffectSystem = nullptr;
  ItemPositionSystem* _itemPositionSystem = nullptr;
};

}  // namespace tilvane::board
