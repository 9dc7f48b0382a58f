// A rainbow's strike on every piece of one colour. Its work arrives with its feature.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class RainbowExplosionHandler : public IExplosionHandler {};

}  // namespace tilvane::board
