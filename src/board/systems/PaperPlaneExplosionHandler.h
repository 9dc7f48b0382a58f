// A paper plane alone: its cross and one plane to the best target.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class PaperPlaneExplosionHelper;

class PaperPlaneExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  PaperPlaneExplosionHelper* _paperPlaneExplosionHelper = nullptr;
};

}  // namespace tilvane::board
