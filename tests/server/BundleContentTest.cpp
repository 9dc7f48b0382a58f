// Bundled remote content end to end in process: an authored catalogue and bundles served from a folder,
// downloaded into the cache with byte progress, loaded by reference with shared counts; and the failures
// the adapter reports (injected start, check and download failures, a malformed catalogue).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/config/BuildConfigs.h"
#include "platform/async/Scheduler.h"
#include "platform/services/AssetBundleSystem.h"
#include "platform/services/LocalContentHttpClient.h"
#include "server/AddressablesAdapter.h"
#include "server/RemoteContentLoadingManager.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

namespace fs = std::filesystem;

// The local client maps what follows this prefix to files in the served folder. The bundle system
// gets the same prefix, so that its requests fall under it.
constexpr const char* kBase = "http://127.0.0.1:7351/bundles/";

class BundleContentTest : public ::testing::Test {
 protected:
  // The main scheduler is shared by the whole process, so it is reset before and after each test
  // to keep leftover work out of the next one. The members are already built when this body writes
  // the files, which works because the catalogue is read only at Initialize.
  BundleContentTest() {
    async::Scheduler::Main().Reset();
    fs::create_directories(Served());
    Write("catalog.json", R"({"version":1,
      "bundles":[{"name":"shared","file":"shared.bundle","size":0,"dependencies":[]},
                 {"name":"levels","file":"levels.bundle","size":0,"dependencies":["shared"]}],
      "assets":[{"key":"minigame/level_1","bundle":"levels","labels":["minigame"]},
                {"key":"minigame/level_2","bundle":"levels","labels":["minigame"]},
                {"key":"shared/config","bundle":"shared","labels":[]}]})");
    Write("levels.bundle", R"({"minigame/level_1":{"packageName":"one","versionCode":1},
                               "minigame/level_2":{"packageName":"two","versionCode":2}})");
    Write("shared.bundle", R"({"shared/config":{"packageName":"shared"}})");
    // Sizes as the authoring tool writes them: the files' own.
    Write("catalog.json", Read("catalog.json")
                              .replace(Read("catalog.json").find("\"size\":0"), 8, "\"size\":" + Size("shared.bundle")));
    // The replaced text, "size":0 with its quotes, is 8 characters long. The first replacement
    // changed the entry of shared, which is listed first, so the first match is now that of
    // levels. The file is read in full before Write opens and empties it, as arguments are
    // evaluated before the call.
    Write("catalog.json", Read("catalog.json")
                              .replace(Read("catalog.json").find("\"size\":0"), 8, "\"size\":" + Size("levels.bundle")));
  }
  ~BundleContentTest() override { async::Scheduler::Main().Reset(); }

  fs::path Served() const { return harness.DataDir() / "served"; }
  void Write(const std::string& name, const std::string& text) { std::ofstream(Served() / name) << text; }
  std::string Read(const std::string& name) {
    std::ifstream in(Served() / name);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Size(const std::string& name) { return std::to_string(fs::file_size(Served() / name)); }
  // The label names only assets in levels, but that bundle depends on shared, so a download of the
  // label counts both files.
  std::int64_t Total() {
    return static_cast<std::int64_t>(fs::file_size(Served() / "levels.bundle") + fs::file_size(Served() / "shared.bundle"));
  }

  // Takes the task by value, so calls can be passed in directly. Running out of frames is recorded
  // as a failure, but Result() is still read afterwards.
  template <class T>
  T Finish(async::Task<T> task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    return task.Result();
  }

  // The order of these members matters: each of the later ones is built from one above it, and
  // destruction runs the other way round.
  tilvane::testing::Harness harness;
  services::LocalContentHttpClient http{kBase, Served()};
  services::AssetBundleSystem system{http, {kBase, harness.DataDir() / "Tilvane/Cache/RemoteContent/Bundles"}};
  AddressablesAdapter adapter{system};
  RemoteContentLoadingManager loading{adapter};
};

TEST_F(BundleContentTest, ALabelDownloadsWithItsDependenciesAndItsAssetsLoadByReference) {
  ASSERT_TRUE(Finish(adapter.Initialize()));
  // The result has three states: false means that the check worked and found nothing newer, true
  // that there is an update, and no value that the check failed.
  EXPECT_EQ(Finish(adapter.CheckForCatalogUpdates()), std::optional<bool>(false));
  EXPECT_EQ(Finish(adapter.GetDownloadSize({"minigame"})), Total());
  // An empty list of labels is a valid request with nothing to do: size 0, and a download that
  // succeeds without a progress callback.
  EXPECT_EQ(Finish(adapter.GetDownloadSize({})), 0);
  EXPECT_TRUE(Finish(adapter.Download({}, {})));

  std::vector<RemoteContentDownloadProgress> reports;
  ASSERT_TRUE(Finish(adapter.Download({"minigame"}, [&](const auto& p) { reports.push_back(p); })));
  ASSERT_FALSE(reports.empty());
  // TotalItems is 1 although two bundles are fetched. The full byte count is already known in the
  // first report, and the last one reaches it.
  EXPECT_EQ(reports.front().TotalItems, 1);
  EXPECT_EQ(reports.front().DownloadTotalBytes, Total());
  EXPECT_EQ(reports.back().DownloadedBytes, Total());
  EXPECT_EQ(Finish(adapter.GetDownloadSize({"minigame"})), 0) << "nothing is left to fetch";

  const AssetReference level{"minigame/level_2"};
  const auto first = Finish(loading.Load<app::BuildConfigs>(level));
  const auto second = Finish(loading.Load<app::BuildConfigs>(level));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->versionCode, 2);
  // Compares the pointers, not the contents: the second load returns the same object and only
  // raises the count to 2. Each Unload takes one off, and a further one at 0 returns false.
  EXPECT_EQ(first, second) << "one asset for both users";
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(level), 2);
  EXPECT_TRUE(loading.Unload<app::BuildConfigs>(level));
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(level), 1);
  EXPECT_TRUE(loading.Unload<app::BuildConfigs>(level));
  EXPECT_EQ(loading.GetLoadCount<app::BuildConfigs>(level), 0);
  EXPECT_FALSE(loading.Unload<app::BuildConfigs>(level));

  EXPECT_EQ(Finish(loading.Load<app::BuildConfigs>(AssetReference{})), nullptr);
  EXPECT_EQ(Finish(loading.Load<app::BuildConfigs>(AssetReference{"minigame/level_9"})), nullptr);
  // The same kind of reference can be loaded as a BundleAsset, which gives the text of the entry
  // without reading it into a config type.
  const auto raw = Finish(loading.Load<services::BundleAsset>(AssetReference{"shared/config"}));
  ASSERT_TRUE(raw);
  EXPECT_NE(raw->text.find("shared"), std::string::npos);

  // A newer catalogue is seen by the check and taken by the update.
  Write("catalog.json", Read("catalog.json").replace(Read("catalog.json").find("\"version\":1"), 11, "\"version\":2"));
  // The check reports version 2 but doesn't adopt it. Only after UpdateCatalogs does the same
  // check return false again.
  EXPECT_EQ(Finish(adapter.CheckForCatalogUpdates()), std::optional<bool>(true));
  EXPECT_TRUE(Finish(adapter.UpdateCatalogs()));
  EXPECT_EQ(Finish(adapter.CheckForCatalogUpdates()), std::optional<bool>(false));
}

TEST_F(BundleContentTest, FailuresGiveFalseOrNoValue) {
  system.Settings().failInitialize = true;
  EXPECT_FALSE(Finish(adapter.Initialize()));
  system.Settings().failInitialize = false;
  // A failed start isn't final: the same adapter can be initialized again once the cause is gone.
  ASSERT_TRUE(Finish(adapter.Initialize()));

  system.Settings().failCatalogCheck = true;
  EXPECT_EQ(Finish(adapter.CheckForCatalogUpdates()), std::nullopt);
  // An update fails under the same fault as the check, so a caller gets false here and no value
  // above.
  EXPECT_FALSE(Finish(adapter.UpdateCatalogs()));
  system.Settings().failCatalogCheck = false;

  system.Settings().failDownload = true;
  EXPECT_FALSE(Finish(adapter.Download({"minigame"}, {})));
  EXPECT_EQ(Finish(loading.Load<app::BuildConfigs>(AssetReference{"minigame/level_1"})), nullptr)
      << "a bundle that is not downloaded does not load";
  system.Settings().failDownload = false;

  // An unknown label gives no value and not 0, since 0 would read as already downloaded.
  EXPECT_EQ(Finish(adapter.GetDownloadSize({"no-such-label"})), std::nullopt);
  EXPECT_FALSE(Finish(adapter.Download({"no-such-label"}, {})));

  // No system at all: the game goes on without bundled content.
  BundleContentAdapter none;
  // The start reports false, yet empty requests still succeed, so a caller with nothing to fetch
  // can carry on.
  EXPECT_FALSE(Finish(none.Initialize()));
  EXPECT_EQ(Finish(none.GetDownloadSize({})), 0);
  EXPECT_TRUE(Finish(none.Download({}, {})));
}

TEST_F(BundleContentTest, AMalformedCatalogueIsRefusedAndNothingLeavesTheCacheFolder) {
  // Apart from the first text, which isn't JSON, these parse but break one rule each: a file name
  // that leads out of the folder, one with a subfolder, a dependency on a bundle that isn't
  // listed, an asset in an unlisted bundle, and a version that isn't a number.
  const std::vector<std::string> catalogues = {
      "not json",
      R"({"version":1,"bundles":[{"name":"x","file":"../escape.bundle","size":1}],"assets":[]})",
      R"({"version":1,"bundles":[{"name":"x","file":"a/b.bundle","size":1}],"assets":[]})",
      R"({"version":1,"bundles":[{"name":"x","file":"x.bundle","size":1,"dependencies":["y"]}],"assets":[]})",
      R"({"version":1,"bundles":[],"assets":[{"key":"k","bundle":"missing"}]})",
      R"({"version":"one"})",
  };
  for (const std::string& catalogue : catalogues) {
    Write("catalog.json", catalogue);
    EXPECT_FALSE(Finish(adapter.Initialize())) << catalogue;
  }
  // The content folder serves only what is inside it.
  for (const char* path : {"../backend.db", "../", "", "%2e%2e/x"}) {
    // The response is read straight after Send, without running frames. The last path spells the
    // two dots in percent encoding, and it too must end in 404.
    const auto request = http.Send("GET", std::string(kBase) + path, {});
    EXPECT_EQ(request->Response().status, 404) << path;
  }
  // The cache is in RemoteContent/Bundles, so "../escape.bundle" would have landed one level up,
  // at this path.
  EXPECT_FALSE(fs::exists(harness.DataDir() / "Tilvane/Cache/RemoteContent/escape.bundle"));
}

}  // namespace
}  // namespace tilvane::server
