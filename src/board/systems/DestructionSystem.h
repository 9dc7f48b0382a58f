// Removes the entities whose layers ran out and hands them to the destruction handlers. Its frame work arrives with its
// feature.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/systems/IDestructionHandler.h"

namespace tilvane::board {

class DestructionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_destructionHandlers);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  // The first handler that accepts an entity takes it: goal pieces first, then everything else.
  const std::vector<IDestructionHandler*>& GetDestructionHandlers() const { return _destructionHandlers; }

 private:
  std::vector<IDestructionHandler*> _destructionHandlers;
};

}  // namespace tilvane::board
