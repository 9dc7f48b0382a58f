#include "level_scene/LevelSceneBindings.h"

#include "app/config/UIPrefabs.h"
#include "board/model/data/LevelModel.h"

namespace tilvane::level {

LevelScenePoolSizes PoolSizesFor(const board::LevelModel& level) {
  LevelScenePoolSizes sizes;
  sizes.beads = level.GetMaximumSlotCountInRegions();
  sizes.explosiveItems = sizes.beads / 2;
  const auto colours = static_cast<std::int32_t>(level.beadColors.size());
  sizes.rocketTargetParticles = colours == 0 ? 0 : sizes.beads / colours;
  return sizes;
}

const std::string& LevelTargetTemplate(app::CoreLevelContext context, const app::UIPrefabs& templates) {
  switch (context) {
    case app::CoreLevelContext::NL:
      return templates.nlLevelTargetCanvas;
    case app::CoreLevelContext::CatEvent:
      return templates.catLevelTargetCanvas;
    default:
      return templates.LevelTargetCanvas;
  }
}

}  // namespace tilvane::level
