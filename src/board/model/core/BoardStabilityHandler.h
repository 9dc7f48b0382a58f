// The board-stability queries that flow systems and mechanics ask before acting. The queries arrive with the
// board's stability rules.
#pragma once

namespace tilvane::board {

class BoardStabilityHandler {};

}  // namespace tilvane::board
