// Strikes a cell and its surroundings with the sledgehammer booster. The execution arrives with the board's input.
#pragma once
#include "board/model/core/Command.h"

namespace tilvane::board {

class SledgehammerInputCommand : public Command {};

}  // namespace tilvane::board
