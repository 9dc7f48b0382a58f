// Whether the player's current main level has a mini-game level waiting: placed by the ranges, content
// downloaded, not yet won or skipped.
#include "level_scene/MiniGameManager.h"

#include <gtest/gtest.h>

#include "app/config/RequiredRemoteContentConfig.h"
#include "app/config/SecurityConfig.h"
#include "app/services/AsyncManager.h"
#include "platform/async/Scheduler.h"
#include "platform/di/DiContainer.h"
#include "server/IMiniGameNextLevel.h"
#include "server/MiniGameRemoteContentProvider.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "storage/CoreGameData.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"

namespace tilvane::level {
namespace {

class ReadyAdapter final : public server::RemoteContentAdapter {
 public:
  async::Task<bool> Initialize() override { co_return true; }
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override { co_return false; }
  async::Task<bool> UpdateCatalogs() override { co_return true; }
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string>) override { co_return 0; }
  async::Task<bool> Download(std::vector<std::string>, server::RemoteContentProgressCallback) override { co_return true; }
};

class NoNextLevel final : public server::IMiniGameNextLevel {
 public:
  std::optional<int> GetNextLevelIndex() override { return std::nullopt; }
};

class MiniGameManagerTest : public ::testing::Test {
 protected:
  MiniGameManagerTest() {
    async::Scheduler::Main().Reset();
    security.PlayerPrefsEncryptRandomKeyName = "TestInstallKey";
    security.PlayerPrefsEncryptPrivateKeyPrefix = "Tq";
    security.PlayerPrefsEncryptPrivateKeyRandom = "m0k";
    security.PlayerPrefsEncryptPrivateKeySuffix = "x9Z";
    security.PlayerPrefsHashKeys = {"hk-alpha"};
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    app::MiniGameConfigByCohort cohort;
    cohort.ranges = {{5, 15, 5}, {30, 36, 3}};
    for (int i = 0; i < 6; ++i) cohort.levels.push_back({"minigame/level_" + std::to_string(i + 1), {}});
    config.configs = {cohort};
    container.Bind<app::MiniGameConfig>().FromInstance(config);
    container.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    container.Bind<server::RemoteContentManager>().FromInstance(remote);
    container.Bind<MiniGameManager>().AsSingle();
  }
  ~MiniGameManagerTest() override {
    remote.Dispose();
    async::Scheduler::Main().Reset();
  }
  MiniGameManager& Manager() { return container.Resolve<MiniGameManager>(); }
  void AtMainLevel(int level) { prefs->CoreGameData->SetCurrentLevel(level); }

  tilvane::testing::Harness harness;
  app::SecurityConfig security;
  std::unique_ptr<storage::PlayerPrefsManager> prefs;
  app::MiniGameConfig config;
  ReadyAdapter bundles;
  app::AsyncManager async;
  server::RemoteContentDownloadManager downloads{&bundles, nullptr, async};
  NoNextLevel noNext;
  app::RequiredRemoteContentConfig required;
  server::MiniGameRemoteContentProvider provider{noNext, required};
  server::RemoteContentManager remote{bundles, downloads, {&provider}};
  di::DiContainer container;
};

TEST_F(MiniGameManagerTest, AMiniGameLevelWaitsOnlyWithItsContentAndUntilItIsSkipped) {
  AtMainLevel(10);
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "the remote content has not started";
  remote.Initialize();
  harness.RunFrames(5);
  EXPECT_TRUE(Manager().HasMiniGameLevel());
  EXPECT_EQ(Manager().GetCurrentLevelIndex(), 1);

  AtMainLevel(12);
  EXPECT_FALSE(Manager().HasMiniGameLevel());
  EXPECT_EQ(Manager().GetNextLevelIndex(), 2);
  EXPECT_FALSE(Manager().SkipCurrentLevel()) << "nothing to skip at this main level";

  AtMainLevel(15);
  prefs->MiniGameData->SetLoseCountInLevel(3);
  EXPECT_TRUE(Manager().SkipCurrentLevel());
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "skipped for this main level";
  EXPECT_EQ(prefs->MiniGameData->LoseCountInLevel(), 0);
  AtMainLevel(30);
  EXPECT_TRUE(Manager().HasMiniGameLevel()) << "the next main level has its own";
  prefs->MiniGameData->SetLastDoneMiniGameCoreGameLevel(30);
  EXPECT_TRUE(Manager().IsMiniGameLevelDone());
  EXPECT_FALSE(Manager().HasMiniGameLevel()) << "won for this main level";
}

}  // namespace
}  // namespace tilvane::level
