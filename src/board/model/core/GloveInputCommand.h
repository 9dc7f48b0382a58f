// Swaps two pieces with the glove booster. The execution arrives with the board's input.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class GloveInputCommand : public Command {};

}  // namespace tilvane::board
