// Activates a tapped special piece. The execution arrives with the board's input.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class TapInputCommand : public Command {};

}  // namespace tilvane::board
