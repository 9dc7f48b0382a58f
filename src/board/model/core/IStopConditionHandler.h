// A condition that stops the game (moves used up, an alarm clock gone off).
#pragma once

namespace tilvane::board {

class IStopConditionHandler {
 public:
  virtual ~IStopConditionHandler() = default;
};

}  // namespace tilvane::board
