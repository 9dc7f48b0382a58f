// A horizontal rocket's line. Its work arrives with its feature.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class HorizontalRocketExplosionHandler : public IExplosionHandler {};

}  // namespace tilvane::board
