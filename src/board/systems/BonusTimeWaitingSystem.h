// The bonus time's state that waits for a still board: its countdown runs only in steps whose stability check
// found the board stable, and the stored action runs once it reaches zero. Owned and driven by BonusTimeSystem;
// never registered with the scheduler.
#pragma once
#include <functional>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::board {

class FrameStabilityData;

class BonusTimeWaitingSystem : public GameplaySystem {
 public:
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }
  void Update(float dt) override;

  // Seconds of still board, then the action; replaces any wait in progress.
  void SetData(float waitingDuration, std::function<void()> action);
  float RemainingTime() const { return _remainingTime; }

 private:
  float _remainingTime = 0.0f;
  FrameStabilityData* _frameStabilityData = nullptr;
  std::function<void()> _onStabilityAction;
};

}  // namespace tilvane::board
