// Application-wide object of the level scene.
// Its behaviour arrives with its feature.
#pragma once
#include "level_scene/ContextLoseHandler.h"

namespace tilvane::level {

class MedalRaceContextLoseHandler : public ContextLoseHandler {
};

}  // namespace tilvane::level
