// Reads the patterns of the possible moves. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class HintPatternHandler {};

}  // namespace tilvane::board
