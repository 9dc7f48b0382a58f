// The win of a cat-event level. Its work arrives with its feature.
#pragma once
#include "board/systems/WinHandler.h"

namespace tilvane::board {

class CatContextWinHandler : public WinHandler {};

}  // namespace tilvane::board
