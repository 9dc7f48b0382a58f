/*
 * Checks how server time is fetched, retried and then carried forward by game time. A scripted
 * source records the moment of each fetch and answers with queued replies, and the tests move the
 * harness clock and compare the count and spacing of the fetches with the times the manager gives.
 * Initialize has to run first; afterwards reading the time is also what starts a refetch once one
 * is due.
 */
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "app/services/AsyncManager.h"
#include "app/services/IServerTimeSource.h"
#include "app/services/ServerTimeManager.h"
#include "app/services/LogHelper.h"
#include "platform/di/DiContainer.h"
#include "ServicesFixture.h"

namespace tilvane::app {
namespace {

// Answers each fetch with the next scripted reply (nothing: a refused fetch); with none left it answers
// the time it was set to.
class ScriptedServerTime final : public IServerTimeSource {
 public:
  async::Task<std::optional<DateTime>> FetchServerTime() override {
    // Recorded before the reply is chosen, so refused fetches count too.
    fetchTimes.push_back(core::Time::CurrentTime());
    if (!replies.empty()) {
      const std::optional<DateTime> reply = replies.front();
      replies.pop_front();
      co_return reply;
    }
    co_return serverTime;
  }
  std::deque<std::optional<DateTime>> replies;
  // This value does not move with the harness clock, so growth in the manager's answers comes from
  // the game time it adds.
  DateTime serverTime = DateTime::Create(2100, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  std::vector<double> fetchTimes;
};

class ServerTimeManagerTest : public ServicesFixture {
 protected:
  ServerTimeManagerTest() {
    container.Bind<IServerTimeSource>().FromInstance(source);
    container.Bind<AsyncManager>().FromInstance(asyncManager);
    manager = container.Instantiate<ServerTimeManager>();
  }
  double SecondsAfterServerTime(const std::optional<DateTime>& time) {
    // A missing time turns into a value far outside the tolerances below, so the check fails
    // instead of reading an empty optional.
    return time ? time->ToUnixSeconds() - source.serverTime.ToUnixSeconds() : -1e9;
  }

  ScriptedServerTime source;
  AsyncManager asyncManager;
  di::DiContainer container;
  // Declared last and so destroyed first, while the source and the async manager it was given
  // still exist.
  std::unique_ptr<ServerTimeManager> manager;
};

TEST_F(ServerTimeManagerTest, RetriesTheStartUpFetchEverySecondAndAnnouncesTheFirstSuccessOnce) {
  // Two refusals, then the queue is empty and the third fetch succeeds: fetches at about 0, 1 and
  // 2 seconds, which the 2.5 seconds below cover.
  source.replies = {std::nullopt, std::nullopt};
  int initialized = 0;
  manager->OnInitialized.Add([&] { ++initialized; });
  manager->Initialize();
  manager->Initialize();
  EXPECT_FALSE(manager->IsInitialized());
  EXPECT_FALSE(manager->GetDateTime(false).has_value());
  harness.RunFor(2.5);
  ASSERT_EQ(source.fetchTimes.size(), 3u) << "a second Initialize starts no second loop";
  EXPECT_NEAR(source.fetchTimes[1] - source.fetchTimes[0], 1.0, 0.02);
  EXPECT_NEAR(source.fetchTimes[2] - source.fetchTimes[1], 1.0, 0.02);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(initialized, 1);

  harness.RunFor(601);
  // The ten minutes are over, but it is this read that sends the fourth fetch.
  manager->GetDateTime(false);
  harness.RunFrames(2);
  EXPECT_EQ(source.fetchTimes.size(), 4u);
  EXPECT_EQ(initialized, 1) << "refetches announce nothing";
}

TEST_F(ServerTimeManagerTest, AThrowingListenerIsLoggedAndTheFetchStillCounts) {
  std::vector<std::string> errors;
  auto previous = LogHelper::SetSink([&](core::LogLevel, std::string_view message) { errors.emplace_back(message); });
  manager->OnInitialized.Add([] { throw std::runtime_error("listener broke"); });
  manager->Initialize();
  harness.RunFrames(1);
  EXPECT_TRUE(manager->IsInitialized());
  // The sink writes to a local list by reference, so the previous one is put back before the test
  // ends.
  LogHelper::SetSink(previous);
  EXPECT_EQ(errors, std::vector<std::string>{"[ServerTimeManager]: Exception caught invoking OnInitialized: listener broke"});
  // Three seconds would fit several one-second retries; the count staying at 1 shows that a
  // listener's exception is not taken for a failed fetch.
  harness.RunFor(3);
  EXPECT_EQ(source.fetchTimes.size(), 1u);
}

TEST_F(ServerTimeManagerTest, AnswersFromTheFetchPlusGameTimeAndRefetchesOnceWhenDue) {
  manager->Initialize();
  harness.RunFrames(1);
  const double start = SecondsAfterServerTime(manager->GetDateTime(false));
  harness.RunFor(90);
  EXPECT_NEAR(SecondsAfterServerTime(manager->GetDateTime(false)) - start, 90.0, 0.05);
  ASSERT_EQ(source.fetchTimes.size(), 1u);

  // Ten minutes on, two reads while the refetch is out start it once.
  source.replies = {std::nullopt};
  // Together with the 90 seconds above this makes 601, just past the 600 after which a refetch is
  // due.
  harness.RunFor(511);
  manager->GetDateTime(false);
  manager->GetDateTime(false);
  harness.RunFrames(2);
  EXPECT_EQ(source.fetchTimes.size(), 2u);
  EXPECT_NEAR(SecondsAfterServerTime(manager->GetDateTime(false)) - start, 601.0, 0.1)
      << "a failed refetch keeps the last good pair";
  EXPECT_EQ(source.fetchTimes.size(), 2u) << "after a failure the next refetch waits ten minutes";
}

TEST_F(ServerTimeManagerTest, ADeviceClockSetBackStartsARefetchButNeverSetsTheAnswerBack) {
  manager->Initialize();
  harness.RunFrames(1);
  harness.RunFor(10);
  const std::optional<DateTime> before = manager->GetDateTime(false);
  harness.Clock().AdvanceSeconds(-3600);
  // The refetch is refused so that a new server time cannot hide a step backwards: the answer must
  // hold on the old fetch alone.
  source.replies = {std::nullopt};
  const std::optional<DateTime> after = manager->GetDateTime(false);
  ASSERT_TRUE(before && after);
  EXPECT_GE(after->Ticks, before->Ticks);
  harness.RunFrames(2);
  EXPECT_EQ(source.fetchTimes.size(), 2u);
  EXPECT_EQ(manager->GetDateTime(true)->Kind, DateTimeKind::Local);
}

}  // namespace
}  // namespace tilvane::app
