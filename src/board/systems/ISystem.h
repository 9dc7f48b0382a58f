// A board operation run once on request, which calls back when it is done (or never, for one that has
// nothing to do).
#pragma once
#include <functional>

namespace tilvane::board {

class ISystem {
 public:
  virtual ~ISystem() = default;
  virtual void Operate(std::function<void()> callback) = 0;
};

}  // namespace tilvane::board
