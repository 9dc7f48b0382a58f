// Stops the game when an alarm clock has gone off; the alarm-clock mechanic raises the flag and the
// extra-move purchase clears it.
#pragma once
#include "board/model/core/IStopConditionHandler.h"
#include "board/model/core/System.h"

namespace tilvane::board {

class LevelEndingData;

class AlarmClockStopConditionHandler : public System, public IStopConditionHandler {
 public:
  void Initialize() override;
  [[nodiscard]] bool IsSatisfied() const override;
  void Update(float) override {}
  [[nodiscard]] bool HasStep() const override { return false; }

 private:
  LevelEndingData* _levelEndingData = nullptr;
};

}  // namespace tilvane::board
