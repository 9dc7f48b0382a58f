// The bonus time's state that fires the explosives on the board, the first free one in cell order, at most one
// per Interval. Locked explosives (falling, exploding) are waited for: the state hands over only once no explosive
// is left and every stack is free. Owned and driven by BonusTimeSystem; never registered with the scheduler.
#pragma once
#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class BoardStabilityHandler;
class BonusTimeSystem;
class ExplosionActivationData;

class BonusTimeActivatingSystem : public GameplaySystem {
 public:
  static constexpr float Interval = 0.25f;

  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float dt) override;

  void SetBonusTimeSystem(BonusTimeSystem& bonusTimeSystem) { _bonusTimeSystem = &bonusTimeSystem; }

 private:
  BoardStabilityHandler* _boardStabilityHandler = nullptr;
  BonusTimeSystem* _bonusTimeSystem = nullptr;
  ExplosionActivationData* _explosionActivationData = nullptr;
  float _duration = 0.0f;
};

}  // namespace tilvane::board
