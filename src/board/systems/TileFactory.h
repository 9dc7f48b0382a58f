// Creates the views of tiles. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class TileFactory {};

}  // namespace tilvane::board
