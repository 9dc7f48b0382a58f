// A condition that stops the game (moves used up, an alarm clock gone off). The stopping system calls the
// operations in this order: Initialize once, then Update and IsSatisfied every board step.
#pragma once

namespace tilvane::board {

class IStopConditionHandler {
 public:
  virtual ~IStopConditionHandler() = default;

  virtual void Initialize() = 0;
  [[nodiscard]] virtual bool IsSatisfied() const = 0;
  virtual void Update(float dt) = 0;
  // False for a condition whose Update never does anything: the stopping system then does not call it. Asked
  // once, after Initialize.
  [[nodiscard]] virtual bool HasStep() const { return true; }
};

}  // namespace tilvane::board
