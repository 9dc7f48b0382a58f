// The hits of the rainbows fired this frame, all in one group: each rainbow's struck stacks and their
// slots, rainbow by rainbow in the order they fired, then every slot the rainbows hit.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class ExplosionActivationData;

class RainbowActivatedItemsHitHandler : public HitHandler {
 public:
  void Initialize() override;
  void GenerateHits() override;

 private:
  [[gnu::noinline]] void GenerateRainbowHits();

  ExplosionActivationData* _explosionActivationData = nullptr;
};

}  // namespace tilvane::board
