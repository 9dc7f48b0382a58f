// A paper plane carrying a bomb: the plane's cross, and the bomb goes off where the plane lands.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class PaperPlaneExplosionHelper;

class BombPaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  PaperPlaneExplosionHelper* _paperPlaneExplosionHelper = nullptr;
};

}  // namespace tilvane::board
