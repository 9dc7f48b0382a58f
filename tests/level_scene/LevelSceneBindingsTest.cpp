#include "level_scene/LevelSceneBindings.h"

#include <gtest/gtest.h>

#include "app/config/UIPrefabs.h"
#include "board/model/data/LevelModel.h"

namespace tilvane::level {
namespace {

board::LevelModel LevelWith(std::vector<int> regionSlots, int colours) {
  board::LevelModel level;
  for (int count : regionSlots) {
    board::Region region;
    region.slotsCoord.resize(static_cast<std::size_t>(count));
    level.regions.push_back(region);
  }
  level.beadColors.resize(static_cast<std::size_t>(colours));
  return level;
}

TEST(LevelSceneBindingsTest, PoolsArePreMadeFromTheLargestRegionAndTheBeadColours) {
  struct Case {
    std::vector<int> regions;
    int colours;
    int beads, explosive, particles;
  };
  const Case cases[] = {
      {{12, 30}, 4, 30, 15, 7},
      {{41}, 5, 41, 20, 8},
      {{30}, 0, 30, 15, 0},  // no bead colours: no particles, never a division by zero
      {{}, 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const LevelScenePoolSizes sizes = PoolSizesFor(LevelWith(c.regions, c.colours));
    EXPECT_EQ(sizes.beads, c.beads);
    EXPECT_EQ(sizes.explosiveItems, c.explosive);
    EXPECT_EQ(sizes.rocketTargetParticles, c.particles) << c.colours << " colours";
  }
}

TEST(LevelSceneBindingsTest, TheGoalPopupTemplateFollowsTheLevelContext) {
  app::UIPrefabs templates;
  templates.LevelTargetCanvas = "common";
  templates.nlLevelTargetCanvas = "nl";
  templates.catLevelTargetCanvas = "cat";
  using app::CoreLevelContext;
  EXPECT_EQ(LevelTargetTemplate(CoreLevelContext::NL, templates), "nl");
  EXPECT_EQ(LevelTargetTemplate(CoreLevelContext::CatEvent, templates), "cat");
  for (CoreLevelContext context : {CoreLevelContext::Main, CoreLevelContext::MedalRace, CoreLevelContext::HelpTeamMate}) {
    EXPECT_EQ(LevelTargetTemplate(context, templates), "common");
  }
}

}  // namespace
}  // namespace tilvane::level
