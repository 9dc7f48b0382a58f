// The download queue over scripted adapters on the manual clock: queue entries and priorities, pick order,
// the retry, reduction and back-off timing of content that never arrives, and listeners that throw.
#include "server/RemoteContentDownloadManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/services/AsyncManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace tilvane::server {
namespace {

// Downloads succeed unless the key is listed as failing; every attempt is recorded with its time.
class ScriptedAdapter final : public RemoteContentAdapter {
 public:
  async::Task<bool> Initialize() override { co_return true; }
  async::Task<std::optional<bool>> CheckForCatalogUpdates() override { co_return false; }
  async::Task<bool> UpdateCatalogs() override { co_return true; }
  async::Task<std::optional<std::int64_t>> GetDownloadSize(std::vector<std::string>) override { co_return 0; }
  async::Task<bool> Download(std::vector<std::string> keys, RemoteContentProgressCallback progress) override {
    attempts.push_back({keys.at(0), core::Time::CurrentTime()});
    if (progress) progress(RemoteContentDownloadProgress(5, 10));
    co_return !failing.contains(keys.at(0));
  }
  struct Attempt {
    std::string key;
    double time;
  };
  std::vector<Attempt> attempts;
  std::set<std::string> failing;
};

class RemoteContentDownloadManagerTest : public ::testing::Test {
 protected:
  RemoteContentDownloadManagerTest() { async::Scheduler::Main().Reset(); }
  ~RemoteContentDownloadManagerTest() override { async::Scheduler::Main().Reset(); }

  std::vector<std::string> Order(const ScriptedAdapter& adapter) const {
    std::vector<std::string> keys;
    for (const auto& attempt : adapter.attempts) keys.push_back(attempt.key);
    return keys;
  }

  tilvane::testing::Harness harness;
  ScriptedAdapter bundles, http;
  app::AsyncManager async;
  RemoteContentDownloadManager manager{&bundles, &http, async};
};

TEST_F(RemoteContentDownloadManagerTest, AQueuedItemKeepsItsHighestPriority) {
  struct Step {
    int priority;
    std::pair<int, int> entry;
  };
  const std::vector<Step> steps = {{40, {40, 0}}, {60, {60, 0}}, {60, {60, 0}}, {30, {60, 0}}};
  for (const Step& step : steps) {
    manager.QueueDownload("banner", RemoteContentType::Http, step.priority, false);
    EXPECT_EQ(manager.QueueEntryOf("banner", RemoteContentType::Http), step.entry) << step.priority;
  }
  // The same text as a bundle key is another item; an empty key is nothing.
  manager.QueueDownload("banner", RemoteContentType::Bundle, 10, false);
  manager.QueueDownload("", RemoteContentType::Http, 99, false);
  EXPECT_EQ(manager.Queue().size(), 2u);
  EXPECT_TRUE(http.attempts.empty()) << "nothing starts without being asked";
}

TEST_F(RemoteContentDownloadManagerTest, HighestEffectivePriorityGoesFirstAndTiesKeepQueueOrder) {
  manager.QueueDownload("first-at-50", RemoteContentType::Http, 50, false);
  manager.QueueDownload("bundle-at-90", RemoteContentType::Bundle, 90, false);
  manager.QueueDownload("second-at-50", RemoteContentType::Http, 50, false);
  manager.QueueDownload("at-10", RemoteContentType::Http, 10, false);
  std::vector<std::string> arrived;
  manager.OnDownloaded.Add([&](const std::string& key, RemoteContentType) { arrived.push_back(key); });
  manager.Download();
  harness.RunFrames(3);
  EXPECT_EQ(arrived, (std::vector<std::string>{"bundle-at-90", "first-at-50", "second-at-50", "at-10"}));
  EXPECT_TRUE(manager.Queue().empty());
  EXPECT_FALSE(manager.IsDownloading());
  EXPECT_TRUE(manager.IsDownloaded("at-10", RemoteContentType::Http));
  EXPECT_FALSE(manager.IsDownloaded("at-10", RemoteContentType::Bundle));

  // Downloaded items are not queued again.
  manager.QueueDownload("at-10", RemoteContentType::Http, 100, false);
  EXPECT_TRUE(manager.Queue().empty());
  const auto progress = manager.GetDownloadProgress({"at-10", "never"}, RemoteContentType::Http);
  EXPECT_EQ(progress.TotalItems, 2);
  EXPECT_EQ(progress.CurrentItem, 1);
}

TEST_F(RemoteContentDownloadManagerTest, ContentThatNeverArrivesIsRetriedForEverWithGrowingPauses) {
  http.failing = {"broken"};
  manager.QueueDownload("broken", RemoteContentType::Http, 100, true);
  const double start = core::Time::CurrentTime();
  std::vector<int> reductions;
  // Five picks of four tries 4 s apart, the fifth failed item then waiting 30 s before the sixth pick.
  for (int pick = 1; pick <= 5; ++pick) {
    harness.RunUntil([&] { return http.attempts.size() >= static_cast<std::size_t>(pick * 4 + 1); }, 60 * 200);
    reductions.push_back(manager.QueueEntryOf("broken", RemoteContentType::Http)->second);
  }
  EXPECT_EQ(reductions, (std::vector<int>{50, 100, 150, 200, 200}));
  ASSERT_GE(http.attempts.size(), 21u);
  for (int i = 0; i < 20; ++i) {
    const double expected = 16.0 * (i / 4) + 4.0 * (i % 4);
    EXPECT_NEAR(http.attempts[i].time - start, expected, 0.1) << "attempt " << i;
  }
  EXPECT_NEAR(http.attempts[20].time - start, 16.0 * 5 + 30.0, 0.1) << "the sixth pick waits out the pause";
  EXPECT_TRUE(manager.IsDownloading());

  // The item being fetched ignores a new queueing, whatever its priority.
  manager.QueueDownload("broken", RemoteContentType::Http, 150, false);
  EXPECT_EQ(manager.QueueEntryOf("broken", RemoteContentType::Http), (std::pair{100, 200}));
}

TEST_F(RemoteContentDownloadManagerTest, AThrowingListenerIsLoggedAndTheLoopGoesOn) {
  manager.OnDownloaded.Add([](const std::string&, RemoteContentType) { throw std::runtime_error("listener broke"); });
  manager.QueueDownload("a", RemoteContentType::Http, 20, false);
  manager.QueueDownload("b", RemoteContentType::Bundle, 10, true);
  harness.RunFrames(3);
  EXPECT_EQ(Order(http), std::vector<std::string>{"a"});
  EXPECT_EQ(Order(bundles), std::vector<std::string>{"b"});
  EXPECT_TRUE(manager.IsDownloaded("b", RemoteContentType::Bundle));

  // Cancelled by the application's end: the loop stops and the item stays queued.
  http.failing = {"c"};
  manager.QueueDownload("c", RemoteContentType::Http, 10, true);
  harness.RunFrames(2);
  async.Dispose();
  harness.RunFor(5);
  EXPECT_FALSE(manager.IsDownloading());
  EXPECT_TRUE(manager.QueueEntryOf("c", RemoteContentType::Http));
}

}  // namespace
}  // namespace tilvane::server
