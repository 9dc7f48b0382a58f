// A vertical rocket: a line up and down across the current region.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class RocketExplosionHelper;
class SlotContainer;

class VerticalRocketExplosionHandler : public IExplosionHandler {
 public:
  void Inject(di::Injector& in);
  void HandleExplosion(const ExplosionProcessingData& data) override;

 private:
  SlotContainer* _slotContainer = nullptr;
  RocketExplosionHelper* _rocketExplosionHelper = nullptr;
};

}  // namespace tilvane::board
