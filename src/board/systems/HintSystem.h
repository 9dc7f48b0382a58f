// Searches the board for a possible move and shows it when the player waits. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/HintPatternFinder.h"

namespace tilvane::board {

class HintSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_hintPatternFinder);
  }

  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

 private:
  HintPatternFinder* _hintPatternFinder = nullptr;
};

}  // namespace tilvane::board
