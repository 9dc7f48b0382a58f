// Strikes one cell with the hammer booster. The execution arrives with the board's input.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class HammerInputCommand : public Command {};

}  // namespace tilvane::board
