// A rainbow or super rainbow ball fired on its own: it strikes every piece of one colour.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class RainbowExplosionHelper;

class RainbowExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  RainbowExplosionHelper* _rainbowExplosionHelper = nullptr;
};

}  // namespace tilvane::board
