// Continues a lost level after extra moves. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class LevelContinuingHandler {};

}  // namespace tilvane::board
