// Runs the bonus time after a win: the moves left become explosives that fire. Until the sequence arrives
// it ends the bonus time in its first step.
#pragma once
#include "board/model/core/GameplaySystem.h"
#include "board/systems/BonusTimeActivatingSystem.h"
#include "board/systems/BonusTimeIdleSystem.h"
#include "board/systems/BonusTimePlacingSystem.h"
#include "board/systems/BonusTimeWaitingSystem.h"

namespace tilvane::board {

class BonusTimeData;

class BonusTimeSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in) {
    GameplaySystem::Inject(in);
    in(_bonusTimeIdleSystem)(_bonusTimeActivatingSystem)(_bonusTimePlacingSystem)(_bonusTimeWaitingSystem);
  }

  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::EndOnly; }
  void Update(float dt) override;

  // Ends the bonus-time sequence at once; the sequence itself arrives with the bonus time.
  void Skip() { _isSkipped = true; }
  bool IsSkipped() const { return _isSkipped; }

 private:
  BonusTimeIdleSystem* _bonusTimeIdleSystem = nullptr;
  BonusTimeActivatingSystem* _bonusTimeActivatingSystem = nullptr;
  BonusTimePlacingSystem* _bonusTimePlacingSystem = nullptr;
  BonusTimeWaitingSystem* _bonusTimeWaitingSystem = nullptr;
  BonusTimeData* _bonusTimeData = nullptr;
  bool _isSkipped = false;
};

}  // namespace tilvane::board
