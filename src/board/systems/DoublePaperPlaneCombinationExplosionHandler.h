// Two paper planes fired together: the whole 3x3 square around them and three planes.
#pragma once
#include "board/systems/ICombinationExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class PaperPlaneExplosionHelper;

class DoublePaperPlaneCombinationExplosionHandler : public ICombinationExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const CombinationExplosionProcessingData& data, std::function<void()> onFinished) override;

 private:
  PaperPlaneExplosionHelper* _paperPlaneExplosionHelper = nullptr;
};

}  // namespace tilvane::board
