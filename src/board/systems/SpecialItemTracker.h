// Keeps count of special pieces on the board. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class SpecialItemTracker {};

}  // namespace tilvane::board
