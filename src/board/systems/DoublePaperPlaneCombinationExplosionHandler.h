// Two paper planes fired together. Its shape arrives with its feature; until then the
// two pieces are only released and hit.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class DoublePaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;
};

}  // namespace tilvane::board
