/*
 * Checks which model asset DDAConfigsProvider returns for a level context, and how broken data is
 * reported. Validate and LevelSceneAssets::Load throw AssetLoadError, whose Source names the asset
 * and whose Field gives the path to the bad value. The validation cases start from the config
 * built by Valid and damage it in one place.
 */
#include "level_scene/DDAConfigsProvider.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigsContainer.h"
#include "board/model/data/AssetLoadError.h"
#include "level_scene/DDAConfigs.h"
#include "app/config/DifficultyAdjustmentConfigs.h"
#include "level_scene/LevelSceneAssets.h"
#include "support/Harness.h"
#include "support/TempDir.h"

namespace tilvane::level {
namespace {

using app::CoreLevelContext;

// Passes Validate as it stands. The field paths in the broken cases depend on the order used here:
// the coin sink is parameters[0] and the level number parameters[1].
DDAConfigs Valid() {
  DDAConfigs configs;
  DDAModelCohort row;
  row.cohort = "Default";
  row.useInDefaultCohort = true;
  row.model.parameters = {{DDAParameterType::LevelCoinSink, 1, {100, 0, 0, 0, 0}},
                          {DDAParameterType::LevelNumber, 1, {}}};
  row.model.segments = {{0, 1, {{ActionContext::CoreGame, CoreGameActionType::ExtraMove, {2}}}}};
  configs.models.push_back(row);
  return configs;
}

TEST(DDAConfigsProviderTest, TheShippedModelsAndLimitsLoadAndPassTheirChecks) {
  testing::Harness harness;
  const app::ConfigsContainer container = app::ConfigAssets::Load<app::ConfigsContainer>();
  DDAConfigsProvider provider;
  provider.SetConfigsContainer(container);
  for (const auto context : {CoreLevelContext::Main, CoreLevelContext::NL, CoreLevelContext::MedalRace}) {
    const DDAConfigs* configs = provider.GetDDAConfigs(context);
    ASSERT_NE(configs, nullptr) << static_cast<int>(context);
    EXPECT_FALSE(configs->models.empty());
    // These weigh past and present points; with both at zero, a player with a history would get 0
    // whatever the point.
    EXPECT_GT(configs->passedLevelPointsCoefficient + configs->currentLevelPointCoefficient, 0.0f);
  }
  // Compares addresses, so both contexts must get the same object and not merely equal content.
  EXPECT_EQ(provider.GetDDAConfigs(CoreLevelContext::Main), provider.GetDDAConfigs(CoreLevelContext::CatEvent))
      << "one asset for every context but the medal race, read once";
  EXPECT_NE(provider.GetDDAConfigs(CoreLevelContext::Main), provider.GetDDAConfigs(CoreLevelContext::MedalRace));

}

TEST(DDAConfigsProviderTest, AnEmptyReferenceGivesNoModel) {
  app::ConfigsContainer container;
  DDAConfigsProvider provider;
  provider.SetConfigsContainer(container);
  // A missing reference is reported as null rather than thrown, so callers have to check for it.
  EXPECT_EQ(provider.GetDDAConfigs(CoreLevelContext::Main), nullptr);
}

TEST(DDAConfigsProviderTest, BrokenModelsFailNamingTheFieldAndTheAsset) {
  struct Case {
    const char* what;
    void (*breakIt)(DDAConfigs&);
    const char* field;
  };
  const Case cases[] = {
      {"no model", [](DDAConfigs& c) { c.models.clear(); }, "models"},
      {"no segment", [](DDAConfigs& c) { c.models[0].model.segments.clear(); }, "models[0].model.segments"},
      {"parameter of no type",
       [](DDAConfigs& c) { c.models[0].model.parameters[1].parameterType = DDAParameterType::None; },
       "models[0].model.parameters[1].parameterType"},
      {"unknown parameter type",
       [](DDAConfigs& c) { c.models[0].model.parameters[1].parameterType = static_cast<DDAParameterType>(50); },
       "models[0].model.parameters[1].parameterType"},
      {"coin sink reads five entries", [](DDAConfigs& c) { c.models[0].model.parameters[0].subParameters.pop_back(); },
       "models[0].model.parameters[0].subParameters"},
      {"extra moves without a count",
       [](DDAConfigs& c) { c.models[0].model.segments[0].actions[0].intParameters.clear(); },
       "models[0].model.segments[0].actions[0].intParameters"},
  };
  EXPECT_NO_THROW(DDAConfigsProvider::Validate(Valid(), "DDAConfigs.json")) << "LevelNumber needs no divisor";
  for (const Case& c : cases) {
    // A new config per case keeps the damage done by one case out of the next.
    DDAConfigs configs = Valid();
    c.breakIt(configs);
    try {
      DDAConfigsProvider::Validate(configs, "DDAConfigs.json");
      // Unlike FAIL, this does not leave the function, so the remaining cases still run.
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const board::AssetLoadError& e) {
      EXPECT_EQ(e.Source(), "DDAConfigs.json") << c.what;
      EXPECT_EQ(e.Field(), c.field) << c.what;
    }
  }
}

TEST(DDAConfigsProviderTest, AMissingOrNonJsonAssetFailsNamingTheFile) {
  testing::TempDir root;
  // Each temporary stream closes at the end of its statement, so the files are complete before
  // they are loaded. "Missing" gets no file, and List.json is valid JSON but an array, not an
  // object.
  std::ofstream(root.Path() / "Broken.json") << "{not json";
  std::ofstream(root.Path() / "List.json") << "[1, 2]";
  std::ofstream(root.Path() / "Typo.json")
      << R"({"models": [{"model": {"parameters": [{"parameterType": 50}], "segments": [{"maxPoint": 1}]}}]})";
  // The names lack the .json ending; the field expected for Typo can be reported if the loader
  // adds it and finds the file.
  for (const char* path : {"Missing", "Broken", "List", "Typo"}) {
    try {
      LevelSceneAssets::Load<DDAConfigs>(path, root.Path());
      ADD_FAILURE() << path << ": loaded";
    } catch (const board::AssetLoadError& e) {
      EXPECT_NE(e.Source().find(path), std::string::npos) << e.what();
      // The other three fail before any model field can be examined, so just the file name is
      // compared for them.
      if (std::string(path) == "Typo") {
        EXPECT_EQ(e.Field(), "models[0].model.parameters[0].parameterType");
      }
    }
  }
}

}  // namespace
}  // namespace tilvane::level
