// The choice the level scene's installers make from the level's context: which goal popup template it uses.
// Kept apart from the installers so the choice can be checked without building a scene.
#pragma once
#include <string>

#include "app/config/CoreLevelContext.h"

namespace tilvane::app {
struct UIPrefabs;
}

namespace tilvane::level {

// NL and cat-event levels have goal popups of their own; every other context shares the common one.
const std::string& LevelTargetTemplate(app::CoreLevelContext context, const app::UIPrefabs& templates);

}  // namespace tilvane::level
