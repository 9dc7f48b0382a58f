// Shared paper-plane scoring of the paper-plane target systems. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class PaperPlaneTargetSystemHelper {};

}  // namespace tilvane::board
