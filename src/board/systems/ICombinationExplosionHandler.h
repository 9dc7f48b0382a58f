// The explosion of one combination of two special pieces.
#pragma once

namespace tilvane::board {

class ICombinationExplosionHandler {
 public:
  virtual ~ICombinationExplosionHandler() = default;
};

}  // namespace tilvane::board
