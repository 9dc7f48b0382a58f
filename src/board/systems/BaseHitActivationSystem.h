// The base of the two hit activation systems: they read request lists of the frame's hit record and turn
// them into hits in the same board step. The requests and the activation arrive with the hit pipeline.
#pragma once
#include <memory>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class ItemStack;

class BaseHitActivationSystem : public GameplaySystem {
 public:
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float) override {}

  // Queues a full hit on the stack; the hit systems of later steps apply it.
  void ActiveItemStackFullHit(const std::shared_ptr<ItemStack>&) {}
};

}  // namespace tilvane::board
