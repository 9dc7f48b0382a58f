// Loaders on view objects over in-process bundled content: waiting for the remote content start, retrying
// (a frame apart) until the bundle is there, sharing one asset between loaders, and unloading mid-load.
#include "server/RemoteContentLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/config/BuildConfigs.h"
#include "app/services/AsyncManager.h"
#include "platform/async/Scheduler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AssetBundleSystem.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentManager.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

// The HTTP client and the bundle system are both given this prefix, and the client answers
// requests under it from the served directory. The two have to agree for the catalogue and bundle
// to be found.
constexpr const char* kBase = "http://localhost/bundles/";

// Shows a record's version code; counts its load attempts, which may be made to take a frame.
class VersionLoader final : public RemoteContentLoaderByAssetReference<app::BuildConfigs> {
 public:
  std::shared_ptr<app::BuildConfigs> shown;
  // Comparing used with unused shows whether each asset handed to the view was also taken back.
  int used = 0, unused = 0, attempts = 0;
  bool slow = false;

 protected:
  async::Task<bool> OnLoad() override {
    ++attempts;
    // Holds the attempt open over a frame, so a test can call Unload while it is under way. The
    // base class does the loading itself afterwards.
    if (slow) co_await async::NextFrame();
    co_return co_await RemoteContentLoaderByAssetReference::OnLoad();
  }
  void UseAsset(const std::shared_ptr<app::BuildConfigs>& asset) override {
    shown = asset;
    ++used;
  }
  void UnuseAsset() override {
    shown = nullptr;
    ++unused;
  }
};

class RemoteContentLoaderTest : public ::testing::Test {
 protected:
  RemoteContentLoaderTest() {
    async::Scheduler::Main().Reset();
    fs::create_directories(Served());
    // The bundle has to be written before the catalogue, because the catalogue states the size
    // read from the finished file.
    Write("levels.bundle", R"({"minigame/level_1":{"versionCode":7}})");
    Write("catalog.json", R"({"version":1,"bundles":[{"name":"levels","file":"levels.bundle","size":)" +
                              std::to_string(fs::file_size(Served() / "levels.bundle")) +
                              R"(}],"assets":[{"key":"minigame/level_1","bundle":"levels","labels":["minigame"]}]})");
  }
  ~RemoteContentLoaderTest() override {
    // This body runs before the members are destroyed, so the manager is disposed and the
    // scheduler reset while the adapter and queue still exist.
    manager.Dispose();
    async::Scheduler::Main().Reset();
  }
  fs::path Served() const { return harness.DataDir() / "served"; }
  // The temporary stream closes at the end of the statement, so the text is on disk when the
  // file's size is read.
  void Write(const std::string& name, const std::string& text) { std::ofstream(Served() / name) << text; }

  // Both managers and the reference are set before a frame runs, because the loader starts in the
  // next frame and needs them by then.
  VersionLoader& AddLoader() {
    auto& object = harness.Engine().CreateGameObject("Banner");
    auto& loader = object.AddComponent<VersionLoader>();
    loader.SetRemoteContentManager(manager);
    loader.SetRemoteContentLoadingManager(loading);
    loader.assetReference = {"minigame/level_1"};
    return loader;
  }

  // The order matters: each later member is built from earlier ones, from client to bundle system
  // to adapter to the managers, and they are destroyed in reverse.
  tilvane::testing::Harness harness;
  services::LocalContentHttpClient http{kBase, Served()};
  services::AssetBundleSystem system{http, {kBase, harness.DataDir() / "bundles"}};
  BundleContentAdapter adapter{system};
  RemoteContentLoadingManager loading{adapter};
  app::AsyncManager async;
  // There is no adapter for HTTP content, so only Bundle items may be queued in these tests.
  RemoteContentDownloadManager downloads{&adapter, nullptr, async};
  RemoteContentManager manager{adapter, downloads, {}};
};

TEST_F(RemoteContentLoaderTest, ALoaderWaitsForTheStartThenRetriesAFrameApartUntilTheBundleArrives) {
  VersionLoader& first = AddLoader();
  VersionLoader& second = AddLoader();
  harness.RunFrames(3);
  EXPECT_FALSE(first.IsLoading()) << "nothing happens before the remote content start";

  manager.Initialize();
  harness.RunFrames(30);
  ASSERT_TRUE(manager.IsInitialized());
  EXPECT_TRUE(first.IsLoading()) << "the bundle is not downloaded: the loader keeps trying";
  EXPECT_EQ(first.shown, nullptr);
  // Over 30 frames a loader that retries once a frame makes about 30 attempts. The lower bound
  // leaves room for the frames the manager's start takes, and the upper one would catch a loop
  // that retries within a frame.
  EXPECT_GE(first.attempts, 10);
  EXPECT_LE(first.attempts, 31) << "an attempt that fails at once waits for the next frame";

  // The queue is given the label, while the loaders ask for the key minigame/level_1. The
  // catalogue ties both to the same bundle, so one download serves both loaders.
  downloads.QueueDownload("minigame", RemoteContentType::Bundle, 10, true);
  ASSERT_TRUE(harness.RunUntil([&] { return first.IsLoaded() && second.IsLoaded(); }, 300));
  ASSERT_TRUE(first.shown);
  EXPECT_EQ(first.shown->versionCode, 7);
  EXPECT_EQ(first.shown, second.shown) << "one asset shared by both views";
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(first.assetReference), 2);

  first.Unload();
  EXPECT_EQ(first.unused, 1);
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(first.assetReference), 1);
  // Destroying the object has to release its share as well, without a call to Unload. The count
  // goes 2, 1, 0.
  harness.Engine().DestroyImmediate(second.gameObject());
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(first.assetReference), 0);
}

TEST_F(RemoteContentLoaderTest, UnloadDuringALoadGivesTheAssetBackWhenTheAttemptEnds) {
  manager.Initialize();
  harness.RunFrames(5);
  // The bundle is fetched first, so the loader's first attempt can succeed and really has an asset
  // to give back.
  downloads.QueueDownload("minigame", RemoteContentType::Bundle, 10, true);
  harness.RunFrames(5);
  ASSERT_TRUE(downloads.IsDownloaded("minigame", RemoteContentType::Bundle));
  VersionLoader& loader = AddLoader();
  loader.slow = true;
  harness.RunFrames(1);  // started: its attempt is under way
  ASSERT_TRUE(loader.IsLoading());
  // Unload does not cut the running attempt short. The attempt ends a frame later, shows the asset
  // once and gives it back at once, so used and unused both reach 1 and the load count returns to
  // 0.
  loader.Unload();
  EXPECT_EQ(loader.unused, 0) << "nothing to give back yet";
  harness.RunFrames(3);
  EXPECT_EQ(loader.attempts, 1);
  EXPECT_EQ(loader.used, 1);
  EXPECT_EQ(loader.unused, 1) << "the attempt's asset went back when it ended";
  EXPECT_FALSE(loader.IsLoaded());
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(loader.assetReference), 0);

  // Destroyed while waiting for the start: it never loads.
  RemoteContentManager notStarted{adapter, downloads, {}};
  auto& object = harness.Engine().CreateGameObject("Late");
  auto& late = object.AddComponent<VersionLoader>();
  late.SetRemoteContentManager(notStarted);
  late.SetRemoteContentLoadingManager(loading);
  late.assetReference = {"minigame/level_1"};
  // One frame lets the loader start and begin waiting for a manager that is not initialized yet.
  harness.RunFrames(1);
  harness.Engine().DestroyImmediate(object);
  // The start now comes after the loader is gone, so the wait must not resume into a load on the
  // destroyed object.
  notStarted.Initialize();
  harness.RunFrames(10);
  // The reference is built anew because the loader that held it has been destroyed.
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(AssetReference{"minigame/level_1"}), 0);
  notStarted.Dispose();
}

}  // namespace
}  // namespace tilvane::server
