// Shared rules of paper-plane flights. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class PaperPlaneExplosionHelper {};

}  // namespace tilvane::board
