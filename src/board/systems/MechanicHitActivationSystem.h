// The mechanics' hit queue: its requests become hits of cause GameplayMechanic, which pieces that accept
// mechanic hits take as direct hits.
#pragma once
#include "board/model/core/HitData.h"
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class MechanicHitActivationSystem : public BaseHitActivationSystem {
 protected:
  HitRequestLists GetRequestLists() override { return _hitData->MechanicRequests(); }
};

}  // namespace tilvane::board
