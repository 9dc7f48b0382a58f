// Shared rules of rocket lines. Its work arrives with its feature.
#pragma once

namespace tilvane::board {

class RocketExplosionHelper {};

}  // namespace tilvane::board
