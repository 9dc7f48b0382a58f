// Turns the general hit requests into hits. Its frame work arrives with its feature.
#pragma once
#include "board/systems/BaseHitActivationSystem.h"

namespace tilvane::board {

class GeneralHitActivationSystem : public BaseHitActivationSystem {};

}  // namespace tilvane::board
