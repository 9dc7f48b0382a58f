// The explosion of one special-piece kind.
#pragma once

namespace tilvane::board {

class IExplosionHandler {
 public:
  virtual ~IExplosionHandler() = default;
};

}  // namespace tilvane::board
