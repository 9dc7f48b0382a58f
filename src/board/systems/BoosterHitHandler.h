// The strikes of the boosters used this frame, all in one group, made as explosion strikes are.
#pragma once
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class FrameBoosterData;

class BoosterHitHandler : public HitHandler {
 public:
  void Initialize() override;
  void GenerateHits() override;

 private:
  FrameBoosterData* _frameBoosterData = nullptr;
};

}  // namespace tilvane::board
