// The win of an NL level. Its work arrives with its feature.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class NLContextWinHandler : public WinHandler {};

}  // namespace tilvane::board
