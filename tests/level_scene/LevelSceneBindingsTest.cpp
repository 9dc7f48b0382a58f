/*
 * Checks which goal popup template a level context selects, using a different name for each
 * template so that a mix-up shows.
 */
#include "level_scene/LevelSceneBindings.h"

#include <gtest/gtest.h>

#include "app/config/UIPrefabs.h"

namespace tilvane::level {
namespace {

TEST(LevelSceneBindingsTest, TheGoalPopupTemplateFollowsTheLevelContext) {
  app::UIPrefabs templates;
  templates.LevelTargetCanvas = "common";
  templates.nlLevelTargetCanvas = "nl";
  templates.catLevelTargetCanvas = "cat";
  using app::CoreLevelContext;
  EXPECT_EQ(LevelTargetTemplate(CoreLevelContext::NL, templates), "nl");
  EXPECT_EQ(LevelTargetTemplate(CoreLevelContext::CatEvent, templates), "cat");
  // Contexts without a template of their own share the common one; the medal race and the
  // team-mate's level stand beside the main levels here.
  for (CoreLevelContext context : {CoreLevelContext::Main, CoreLevelContext::MedalRace, CoreLevelContext::HelpTeamMate}) {
    EXPECT_EQ(LevelTargetTemplate(context, templates), "common");
  }
}

}  // namespace
}  // namespace tilvane::level
