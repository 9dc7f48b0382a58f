// Strikes a slot with the sledgehammer and then its whole row and column, outwards one slot per propagation
// delay in all four directions at once. A ray skips holes and slots outside the current region, and ends after
// hitting a rocket blocker. Owned and driven by BoosterActivationSystem; never registered with the scheduler.
#pragma once
#include "board/model/data/Side.h"
#include "board/systems/HammerBoosterSystem.h"

namespace tilvane::board {

class AnimationsConfig;

class SledgehammerBoosterSystem : public HammerBoosterSystem {
 public:
  void Inject(di::Injector& in);
  void Update(float dt) override;

  void HitSideColumn(Slot& target, Side side, std::int32_t range);

 private:
  void OnHit(Slot& target);

  const AnimationsConfig* _animationsConfig = nullptr;
};

}  // namespace tilvane::board
