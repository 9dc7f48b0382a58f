// Stops the game when an alarm clock has gone off. Its work arrives with its feature.
#pragma once
#include "board/model/core/IStopConditionHandler.h"

namespace tilvane::board {

class AlarmClockStopConditionHandler : public IStopConditionHandler {};

}  // namespace tilvane::board
