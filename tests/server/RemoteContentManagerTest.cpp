// The remote content manager over scripted adapters and providers: start-up against a slow asset-bundle
// system and a failing catalogue check, provider evaluation (key-set ids, already downloaded keys), the
// start and finish signals, and the automatic recheck.
#include "server/RemoteContentManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/services/AsyncManager.h"
#include "platform/async/Scheduler.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentProvider.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

class ScriptedAdapter final : public RemoteContentAdapter {
 public:
  // The first failedStarts calls report failure and the next one succeeds: with 3, calls one to
  // three return false and the fourth returns true.
  async::Task<bool> Initialize() override { co_return ++initializeCalls > failedStarts; }
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override {
    ++checks;
    co_return catalogueCheck;
  }
  async::Task<bool> UpdateCatalogs() override {
    ++updates;
    co_return true;
  }
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string>) override { co_return 0; }
  async::Task<bool> Download(std::vector<std::string> keys, RemoteContentProgressCallback) override {
    // Records only the first key of a request, which is enough because the queue fetches its items
    // one at a time.
    fetched.push_back(keys.at(0));
    co_return true;
  }
  int failedStarts = 0, initializeCalls = 0, checks = 0, updates = 0;
  // An empty value stands for a check that failed, false for no update and true for an update to
  // fetch.
  std::optional<bool> catalogueCheck = false;
  std::vector<std::string> fetched;
};

class TestProvider : public RemoteContentProvider {
 public:
  RemoteContentType GetRemoteContentType() override { return type; }
  std::optional<std::string> GetKeySetIdentifier() override { return id; }
  std::set<std::string> GetKeys() override {
    // Counts how often the manager really evaluates the provider, which shows whether a check
    // skipped it.
    ++keyReads;
    return keys;
  }
  int GetPriority() override { return priority; }
  void OnDownloadStart() override { journal.push_back("start"); }
  void OnDownloadFinish() override { journal.push_back("finish"); }

  RemoteContentType type = RemoteContentType::Bundle;
  // Left empty, the provider has no key-set id, and its keys are read at every check.
  std::optional<std::string> id;
  std::set<std::string> keys;
  int priority = 10;
  int keyReads = 0;
  std::vector<std::string> journal;
};
// The manager's queries and signals tell providers apart by their C++ type, so two providers need
// two types even though they behave alike.
class LevelsProvider final : public TestProvider {};
class BannersProvider final : public TestProvider {};

class RemoteContentManagerTest : public ::testing::Test {
 protected:
  RemoteContentManagerTest() { async::Scheduler::Main().Reset(); }
  ~RemoteContentManagerTest() override {
    manager.Dispose();
    async::Scheduler::Main().Reset();
  }
  void Start() {
    manager.Initialize();
    // ASSERT_TRUE needs a function that returns void, and a failure here leaves only Start, not
    // the test that called it.
    ASSERT_TRUE(harness.RunUntil([&] { return manager.IsInitialized(); }, 600));
  }

  tilvane::testing::Harness harness;
  ScriptedAdapter bundles, http;
  app::AsyncManager async;
  RemoteContentDownloadManager downloads{&bundles, &http, async};
  LevelsProvider levels;
  BannersProvider banners;
  // Declared after the providers whose addresses it receives, so they outlive it.
  RemoteContentManager manager{bundles, downloads, {&levels, &banners}};
};

TEST_F(RemoteContentManagerTest, StartUpWaitsForTheBundleSystemAndChecksTheCatalogueAtMostTwice) {
  struct Case {
    std::optional<bool> check;
    int checks;
    int updates;
  };
  // A failed check is tried once more and then given up, and start-up still completes without an
  // update. A clear answer, false or true, is not asked for again.
  for (const Case& c : {Case{std::nullopt, 2, 0}, Case{false, 1, 0}, Case{true, 1, 1}}) {
    async::Scheduler::Main().Reset();
    ScriptedAdapter adapter;
    adapter.failedStarts = 3;
    adapter.catalogueCheck = c.check;
    RemoteContentDownloadManager queue{&adapter, &http, async};
    RemoteContentManager starting{adapter, queue, {}};
    int initialized = 0;
    starting.OnInitialized.Add([&] { ++initialized; });
    starting.Initialize();
    // The second call must change nothing. A second start-up running beside the first would raise
    // the counts of calls, checks and signals below.
    starting.Initialize();
    EXPECT_FALSE(starting.IsInitialized());
    ASSERT_TRUE(harness.RunUntil([&] { return starting.IsInitialized(); }, 600));
    // Three failed starts and the one that succeeds.
    EXPECT_EQ(adapter.initializeCalls, 4);
    EXPECT_EQ(adapter.checks, c.checks);
    EXPECT_EQ(adapter.updates, c.updates);
    EXPECT_EQ(initialized, 1);
    // Disposed while the adapter, the queue and the counter its listener writes to are still in
    // scope.
    starting.Dispose();
  }
}

TEST_F(RemoteContentManagerTest, AProviderIsToldWhenItsDownloadStartsAndWhenItsLastKeyArrives) {
  levels.keys = {"minigame/level_1", "minigame/level_2"};
  banners.type = RemoteContentType::Http;
  banners.keys = {"http://127.0.0.1:7351/banners/a.png"};
  std::vector<std::string> events;
  // The signals carry only the provider's type, so it is compared with typeid to get a readable
  // name.
  manager.OnDownloadStarted.Add([&](std::type_index t) { events.push_back(std::string("start ") + (t == typeid(LevelsProvider) ? "levels" : "banners")); });
  manager.OnDownloadFinished.Add([&](std::type_index t) { events.push_back(std::string("finish ") + (t == typeid(LevelsProvider) ? "levels" : "banners")); });
  EXPECT_FALSE(manager.IsDownloaded<LevelsProvider>());
  Start();
  // The first evaluation queues the keys as part of start-up, and RunUntil stops as soon as the
  // manager is initialized, so the download can still be seen under way.
  EXPECT_TRUE(manager.IsDownloading<LevelsProvider>());
  EXPECT_EQ(manager.GetDownloadProgress<LevelsProvider>().TotalItems, 2);
  harness.RunFrames(5);
  EXPECT_EQ(levels.journal, (std::vector<std::string>{"start", "finish"}));
  EXPECT_EQ(banners.journal, (std::vector<std::string>{"start", "finish"}));
  // Both starts come before any finish because the providers are evaluated together. All keys have
  // priority 10 and keep their queue order, so the second level key arrives before the banner and
  // levels finish first.
  EXPECT_EQ(events, (std::vector<std::string>{"start levels", "start banners", "finish levels", "finish banners"}));
  EXPECT_TRUE(manager.IsDownloaded<LevelsProvider>());
  EXPECT_FALSE(manager.IsDownloading<LevelsProvider>());
  EXPECT_EQ(manager.GetDownloadProgress<LevelsProvider>().CurrentItem, 2);
  EXPECT_EQ(http.fetched, std::vector<std::string>{"http://127.0.0.1:7351/banners/a.png"});

  // Everything is there already: nothing is queued and nothing is signalled.
  levels.journal.clear();
  // Without an id the keys are read again, but both are already downloaded, so the bundle adapter
  // still counts two fetches.
  manager.CheckForUpdates();
  harness.RunFrames(3);
  EXPECT_TRUE(levels.journal.empty());
  EXPECT_EQ(bundles.fetched.size(), 2u);
  EXPECT_TRUE(manager.IsDownloaded<LevelsProvider>(true));
}

TEST_F(RemoteContentManagerTest, AnUnchangedKeySetIdSkipsTheProviderAndNoIdIsReadAtEveryCheck) {
  levels.id = "levels-v1";
  levels.keys = {"a"};
  banners.keys = {"b"};
  Start();
  EXPECT_EQ(levels.keyReads, 1);
  EXPECT_EQ(banners.keyReads, 1);
  // The id levels-v1 is the one already seen, so those keys are not read. The banners have no id
  // and are read a second time.
  manager.CheckForUpdates();
  EXPECT_EQ(levels.keyReads, 1);
  EXPECT_EQ(banners.keyReads, 2);
  // The id has to change together with the keys, since new keys under an old id would not be
  // noticed.
  levels.id = "levels-v2";
  levels.keys = {"a", "c"};
  manager.CheckForUpdates();
  EXPECT_EQ(levels.keyReads, 2);
  harness.RunFrames(5);
  // Compared as a set because only what was fetched matters here, not the order.
  EXPECT_EQ(std::set<std::string>(bundles.fetched.begin(), bundles.fetched.end()), (std::set<std::string>{"a", "b", "c"}));

  // By itself every 120 s of engine time.
  const int before = banners.keyReads;
  harness.RunFor(119);
  // At 119 s the interval is not over, and ticking ten times must not bring the check forward:
  // time decides, not the number of ticks.
  for (int i = 0; i < 10; ++i) manager.Tick();
  EXPECT_EQ(banners.keyReads, before);
  // Takes the total to just over 120 s, so the single Tick that follows makes exactly one more
  // check.
  harness.RunFor(1.1);
  manager.Tick();
  EXPECT_EQ(banners.keyReads, before + 1);
}

}  // namespace
}  // namespace tilvane::server
