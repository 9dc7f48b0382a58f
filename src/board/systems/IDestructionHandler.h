// Takes a destroyed entity when it accepts it: lets a goal piece fly to its goal, or removes it plainly.
#pragma once

namespace tilvane::board {

class IDestructionHandler {
 public:
  virtual ~IDestructionHandler() = default;
};

}  // namespace tilvane::board
