// The explosion of one combination of two explosives. The handler calls onFinished exactly once, when it
// chooses (at once, or when its presentation ends frames later); until then both pieces stay locked.
#pragma once
#include <functional>

namespace tilvane::board {

struct CombinationExplosionProcessingData;

class ICombinationExplosionHandler {
 public:
  virtual ~ICombinationExplosionHandler() = default;
  virtual void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) = 0;
};

}  // namespace tilvane::board
