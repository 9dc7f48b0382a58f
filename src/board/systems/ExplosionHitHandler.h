// The hits of the explosions fired this frame, each explosion one group, so a piece caught by two
// explosions is hit twice. Every strike goes through the delayed lists, even at a delay of 0, and breaks
// the walls its explosion passes through.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class ExplosionActivationData;

class ExplosionHitHandler : public HitHandler {
 public:
  void Initialize() override;
  void GenerateHits() override;

 private:
  ExplosionActivationData* _explosionActivationData = nullptr;
};

}  // namespace tilvane::board
