// The remote content the game ships and serves itself: every mini-game level that needs downloaded content
// has its bundles in the catalogue, so the map can offer it, and a level's bundle downloads into the data
// folder and its level loads.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/config/ConfigAssets.h"
#include "app/config/MiniGameConfig.h"
#include "app/config/RequiredRemoteContentConfig.h"
#include "platform/async/Scheduler.h"
#include "platform/engine/Resources.h"
#include "platform/services/AssetBundleSystem.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/BundleContentAdapter.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

TEST(ShippedRemoteContentTest, EveryMiniGameLevelsContentIsInTheShippedCatalogueAndLoads) {
  async::Scheduler::Main().Reset();
  tilvane::testing::Harness harness;
  const auto required = app::ConfigAssets::Load<app::RequiredRemoteContentConfig>();
  const auto miniGame = app::ConfigAssets::Load<app::MiniGameConfig>();
  services::LocalContentHttpClient http{BundleContentAdapter::LocalContentBaseUrl,
                                        engine::Resources::AssetsRoot() / BundleContentAdapter::LocalContentFolder};
  services::AssetBundleSystem system{http, {BundleContentAdapter::LocalContentBaseUrl, harness.DataDir() / "bundles"}};
  BundleContentAdapter adapter{system};
  const auto finish = [&](auto task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    return task.Result();
  };
  ASSERT_TRUE(finish(adapter.Initialize()));
  ASSERT_TRUE(system.Catalog());
  std::set<std::string> labels;
  for (const auto& asset : system.Catalog()->assets) labels.insert(asset.labels.begin(), asset.labels.end());

  // A requirement for a level no cohort has would be asked for and retried forever.
  std::size_t mostLevels = 0;
  for (const auto& cohort : miniGame.configs) mostLevels = std::max(mostLevels, cohort.levels.size());
  for (const auto& requirement : required.miniGameContentRequirements)
    EXPECT_LT(requirement.miniGameLevelIndex, static_cast<int>(mostLevels)) << "no cohort has that level";

  for (const auto& cohort : miniGame.configs)
    for (const auto& requirement : required.miniGameContentRequirements) {
      if (requirement.miniGameLevelIndex >= static_cast<int>(cohort.levels.size())) continue;
      for (const std::string& label : requirement.contentLabels)
        EXPECT_TRUE(labels.contains(label)) << "level " << requirement.miniGameLevelIndex << " needs " << label;
    }

  const std::string& level = miniGame.configs.at(0).levels.at(1).levelPrefab;
  ASSERT_TRUE(finish(adapter.Download({"minigame_level_1"}, {})));
  const auto asset = finish(adapter.Load<services::BundleAsset>(AssetReference{level}));
  ASSERT_TRUE(asset);
  EXPECT_NE(asset->text.find(level), std::string::npos);
  async::Scheduler::Main().Reset();
}

}  // namespace
}  // namespace tilvane::server
