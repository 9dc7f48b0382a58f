// Hands a won level to the win handler of its context. Its frame work arrives with its feature.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class WinSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float) override {}
};

}  // namespace tilvane::board
