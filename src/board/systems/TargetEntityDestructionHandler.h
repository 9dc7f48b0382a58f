// Lets a destroyed piece that still counts for an unreached goal fly to its goal. Its work arrives with its feature.
#pragma once
#include "board/systems/IDestructionHandler.h"

namespace tilvane::board {

class TargetEntityDestructionHandler : public IDestructionHandler {};

}  // namespace tilvane::board
