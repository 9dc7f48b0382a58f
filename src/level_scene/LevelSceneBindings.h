// The choices the level scene's installers make from the level itself: how many pooled objects the board
// pre-makes, and which goal popup template the level context uses. Kept apart from the installers so the
// choices can be checked without building a scene.
#pragma once
#include <cstdint>
#include <string>

#include "app/config/CoreLevelContext.h"

namespace tilvane::app {
struct UIPrefabs;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::level {

struct LevelScenePoolSizes {
  std::int32_t beads = 0;                  // the largest region's slot count
  std::int32_t explosiveItems = 0;         // half of it
  std::int32_t rocketTargetParticles = 0;  // one per bead of each colour; none without bead colours
};

LevelScenePoolSizes PoolSizesFor(const board::LevelModel& level);

// NL and cat-event levels have goal popups of their own; every other context shares the common one.
const std::string& LevelTargetTemplate(app::CoreLevelContext context, const app::UIPrefabs& templates);

}  // namespace tilvane::level
