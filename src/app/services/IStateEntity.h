// A state of one of the game's state machines: entered by Initialize, left by Dispose. A state object is
// reused, so it may be entered again after it was left.
#pragma once

namespace tilvane::app {

class IStateEntity {
 public:
  virtual ~IStateEntity() = default;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;
};

}  // namespace tilvane::app
