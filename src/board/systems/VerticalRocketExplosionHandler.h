// A vertical rocket's line. Its work arrives with its feature.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class VerticalRocketExplosionHandler : public IExplosionHandler {};

}  // namespace tilvane::board
