// The win of a level of the main map. Its work arrives with its feature.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class MainContextWinHandler : public WinHandler {};

}  // namespace tilvane::board
