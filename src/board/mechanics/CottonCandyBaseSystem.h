// The base of the two spreading cotton-candy mechanics: after a move that did not hit their kind, one new
// piece grows onto a neighbouring cell once the board has settled. The growth arrives with the mechanic.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/model/data/ItemType.h"

namespace tilvane::board {

class CottonCandyBaseSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  virtual ItemType GetItemType() = 0;
};

}  // namespace tilvane::board
