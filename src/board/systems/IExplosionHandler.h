// The explosion of one explosive kind: turns it into cell hits and further explosions, requested from the
// explosion activation system while it runs. Keeps no state between explosions.
#pragma once

namespace tilvane::board {

class ExplosionProcessingData;

class IExplosionHandler {
 public:
  virtual ~IExplosionHandler() = default;
  virtual void HandleExplosion(const ExplosionProcessingData& data) = 0;
};

}  // namespace tilvane::board
