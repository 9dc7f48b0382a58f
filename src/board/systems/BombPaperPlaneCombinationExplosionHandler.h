// A paper plane carrying a bomb. Its shape arrives with its feature; until then the
// two pieces are only released and hit.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::board {

class BombPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;
};

}  // namespace tilvane::board
