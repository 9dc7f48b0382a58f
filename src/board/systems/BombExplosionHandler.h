// A bomb's explosion. Its work arrives with its feature.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class BombExplosionHandler : public IExplosionHandler {};

}  // namespace tilvane::board
