// A paper plane's flight to its target. Its work arrives with its feature.
#pragma once
#include "board/systems/IExplosionHandler.h"

namespace tilvane::board {

class PaperPlaneExplosionHandler : public IExplosionHandler {};

}  // namespace tilvane::board
