// Shared rules of rainbow strikes. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class RainbowExplosionHelper {};

}  // namespace tilvane::board
