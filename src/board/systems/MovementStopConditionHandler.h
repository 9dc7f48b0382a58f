// Stops the game when the moves are used up. Its work arrives with its feature.
#pragma once
#include "board/model/core/IStopConditionHandler.h"

namespace tilvane::board {

class MovementStopConditionHandler : public IStopConditionHandler {};

}  // namespace tilvane::board
