// The win of a medal-race level. Its work arrives with its feature.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class MedalRaceContextWinHandler : public WinHandler {};

}  // namespace tilvane::board
