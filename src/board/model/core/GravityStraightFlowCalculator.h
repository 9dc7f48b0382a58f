// Works out, once per frame, whether items flow straight down each cell. The calculation arrives with the
// board's stability rules.
#pragma once

namespace tilvane::board {

class GravityStraightFlowCalculator {};

}  // namespace tilvane::board
