// A horizontal rocket: a line right and left across the current region.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoreSfxManager;
struct Match3PresentationParameters;
}  // namespace tilvane::app

namespace tilvane::board {

struct AnimationsConfig;
class ExplosionActivationSystem;
class PaperPlaneExplosionHelper;
class RainbowExplosionHelper;
class RocketExplosionHelper;
class SlotContainer;

class HorizontalRocketExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  SlotContainer* _slotContainer = nullptr;
  RocketExplosionHelper* _rocketExplosionHelper = nullptr;
};

}  // namespace tilvane::board
