// Reads the patterns of the board's matches. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class MatchPatternHandler {};

}  // namespace tilvane::board
