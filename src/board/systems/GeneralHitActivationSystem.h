// The general hit queue, for board-wide and path effects: its requests become hits of cause GeneralHit,
// which pieces that only take explosive hits accept like explosions.
#pragma once
#include "board/model/core/HitData.h"
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class GeneralHitActivationSystem : public BaseHitActivationSystem {
 protected:
  HitRequestLists GetRequestLists() override { return _hitData->GeneralRequests(); }
};

}  // namespace tilvane::board
