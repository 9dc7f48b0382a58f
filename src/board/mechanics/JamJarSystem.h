// Colours and opens jam jars. Its frame work arrives with its mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class JamJarSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}
};

}  // namespace tilvane::board
