// Throws crown pins from finished crown boxes and takes them back. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class CrownBoxSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
