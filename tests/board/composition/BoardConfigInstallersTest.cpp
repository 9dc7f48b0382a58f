/*
 * Checks that the board's config installers bind the caller's own records, refuse null ones, and
 * that loading names the first missing file. Installer tests work on records made in place and
 * look into the container afterwards. Loading tests copy the shipped files into a temporary assets
 * folder, leaving some out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/composition/CoreGamePrefabsInstaller.h"
#include "board/composition/GameConfigInstaller.h"
#include "board/composition/ItemConfigInstaller.h"
#include "board/model/data/AssetLoadError.h"
#include "board/model/data/AssetPaths.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Items.h"
#include "platform/di/DiContainer.h"
#include "support/TempDir.h"

namespace tilvane::board {
namespace {

namespace fs = std::filesystem;

TEST(BoardConfigInstallersTest, BindsTheCallersRecordsThemselves) {
  GameConfigs configs;
  Items items;
  CoreGamePrefabs prefabs;
  di::DiContainer container;
  container.Install<GameConfigInstaller>(&configs);
  container.Install<ItemConfigInstaller>(&items);
  container.Install<CoreGamePrefabsInstaller>(&prefabs);
  // Bound as instances, not copies: a change the caller makes before the level starts reaches the board.
  EXPECT_EQ(&container.Resolve<GeneralConfig>(), &configs.general);
  EXPECT_EQ(&container.Resolve<LayoutsConfig>(), &configs.layouts);
  EXPECT_EQ(&container.Resolve<AnimationsConfig>(), &configs.animations);
  EXPECT_EQ(&container.Resolve<DesignParameters>(), &configs.designParameters);
  EXPECT_EQ(&container.Resolve<Items>(), &items);
  EXPECT_EQ(&container.Resolve<CoreGamePrefabs>(), &prefabs);
}

TEST(BoardConfigInstallersTest, AMissingRecordIsNamedAndNothingIsBound) {
  GeneralConfig general;
  LayoutsConfig layouts;
  DesignParameters design;
  di::DiContainer container;
  try {
    // The null record comes third, after two valid ones. An installer that checked each record
    // just before binding it would already have bound GeneralConfig when it threw.
    container.Install<GameConfigInstaller>(GameConfigInstaller::Records{&general, &layouts, nullptr, &design});
    FAIL() << "a scope without its animation timings was installed";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("AnimationsConfig"), std::string::npos) << e.what();
  }
  EXPECT_EQ(container.TryResolve<GeneralConfig>(), nullptr) << "the records given before the missing one are bound";

  // The cast gives the null a pointer type, as this installer can be built from a GameConfigs
  // pointer or from Records.
  EXPECT_THROW(container.Install<GameConfigInstaller>(static_cast<GameConfigs*>(nullptr)), std::invalid_argument);
  EXPECT_THROW(container.Install<ItemConfigInstaller>(nullptr), std::invalid_argument);
  EXPECT_THROW(container.Install<CoreGamePrefabsInstaller>(nullptr), std::invalid_argument);
}

// Copies the shipped records into a fresh assets folder but for the ones named.
void WriteRecordsWithout(const fs::path& root, const std::vector<std::string>& missing) {
  const fs::path from = AssetPaths::AssetsRoot() / "config" / "board";
  // copy_file does not create folders, so the target must exist first.
  fs::create_directories(root / "config" / "board");
  for (const char* name : {"GeneralConfig", "LayoutsConfig", "AnimationsConfig", "DesignParameters"}) {
    if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
    fs::copy_file(from / (std::string(name) + ".json"), root / "config" / "board" / (std::string(name) + ".json"));
  }
}

TEST(BoardConfigInstallersTest, RecordsAreReadInBindingOrderAndTheFirstMissingOneIsReported) {
  struct Case {
    std::vector<std::string> missing;
    std::string reported;
  };
  // Each case but the last also leaves out a later record, so the reported name shows the reading
  // order: without LayoutsConfig and DesignParameters, LayoutsConfig.json is named.
  const Case cases[] = {
      {{"GeneralConfig", "LayoutsConfig", "AnimationsConfig", "DesignParameters"}, "GeneralConfig.json"},
      {{"LayoutsConfig", "DesignParameters"}, "LayoutsConfig.json"},
      {{"AnimationsConfig", "DesignParameters"}, "AnimationsConfig.json"},
      {{"DesignParameters"}, "DesignParameters.json"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so no file copied for an earlier one can fill a gap.
    testing::TempDir root;
    WriteRecordsWithout(root.Path(), c.missing);
    try {
      GameConfigs::Load(root.Path());
      ADD_FAILURE() << "loaded without " << c.reported;
    } catch (const AssetLoadError& e) {
      // Only the file name is compared, because the folder differs on each run.
      EXPECT_EQ(fs::path(e.Source()).filename().string(), c.reported) << e.what();
    }
  }

  // With nothing left out the same folder loads, so the failures above come from the missing files
  // and not from the copying.
  testing::TempDir root;
  WriteRecordsWithout(root.Path(), {});
  EXPECT_NO_THROW(GameConfigs::Load(root.Path()));
}

}  // namespace
}  // namespace tilvane::board
