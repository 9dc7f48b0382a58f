// Swaps the dragged stack with its neighbour. The execution arrives with the board's input.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class SwapInputCommand : public Command {};

}  // namespace tilvane::board
