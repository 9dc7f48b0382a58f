// Turns the mechanics' hit requests into hits. Its frame work arrives with its feature.
#pragma once
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class MechanicHitActivationSystem : public BaseHitActivationSystem {};

}  // namespace tilvane::board
