// The requests the mechanic hit queue passed on this frame, as hits of cause GameplayMechanic, all in one
// group, made as the general requests are.
#pragma once
#include "board/systems/GeneralHitHandler.h"

namespace tilvane::board {

class MechanicHitHandler : public GeneralHitHandler {
 protected:
  HitRequestLists GetRequests() override;
  HitCause GetHitCause() override { return HitCause::GameplayMechanic; }
};

}  // namespace tilvane::board
