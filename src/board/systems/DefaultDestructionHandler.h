// Removes every destroyed entity the goal handler did not take. Its work arrives with its feature.
#pragma once
#include "board/systems/IDestructionHandler.h"

namespace tilvane::board {

class DefaultDestructionHandler : public IDestructionHandler {};

}  // namespace tilvane::board
