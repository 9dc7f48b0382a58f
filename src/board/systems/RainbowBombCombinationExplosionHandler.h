// A rainbow fired with a bomb: every struck piece becomes a bomb that fires after the strike. The pair is released when the strike ends.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class RainbowExplosionHelper;

class RainbowBombCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  RainbowExplosionHelper* _rainbowExplosionHelper = nullptr;
};

}  // namespace tilvane::board
