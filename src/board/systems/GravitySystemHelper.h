// The gravity questions other systems ask: can a tile fall through a cell, does a cell block the flow. Its work arrives
// with its feature.
#pragma once

namespace tilvane::board {

class GravitySystemHelper {};

}  // namespace tilvane::board
