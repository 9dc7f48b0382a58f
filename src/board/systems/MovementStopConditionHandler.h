// Counts the step's moves off the remaining moves and stops the game when they are used up.
#pragma once
#include "board/model/core/IStopConditionHandler.h"
#include "board/model/core/System.h"

namespace tilvane::board {

class LevelData;
class UserActionData;

class MovementStopConditionHandler : public System, public IStopConditionHandler {
 public:
  void Initialize() override;
  [[nodiscard]] bool IsSatisfied() const override;
  void Update(float dt) override;

 private:
  LevelData* _levelData = nullptr;
  UserActionData* _userActionData = nullptr;
};

}  // namespace tilvane::board
