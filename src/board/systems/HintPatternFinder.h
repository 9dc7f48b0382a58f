// Finds the possible moves for the hint search. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class HintPatternFinder {};

}  // namespace tilvane::board
