/*
 * Runs the leaderboard module against an embedded backend whose database lives in the harness's
 * data directory. The fixture signs a player in, seeds an event with the active run 12 and
 * attaches the module. Tests then join a tournament, cache points, submit them and read records,
 * with Await driving the harness until each task completes. The module's state is saved in the
 * event's local data under its type name, and a new module added to an event picks it up from
 * there.
 */
#include "live_events/framework/LiveEventLeaderboardModule.h"

#include <gtest/gtest.h>

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentHandler.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::live_events {
namespace {

using EventRun = GeneralLiveEventRemoteData;

// Local data lives in a plain field, so copying it into a second event imitates a restart of the
// game.
class LeaderboardEvent final : public GeneralLiveEvent<EventRun> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::LavaQuest; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

TEST(LiveEventLeaderboardModuleRequestTest, TheNewTournamentNamesTheRunAndLastsToThePostActiveEnd) {
  EventTiming timing;
  timing.start = FromUnixSeconds(1'000'000);
  timing.deadline = FromUnixSeconds(1'000'000 + 7 * 86400);
  timing.postActiveDuration = std::chrono::hours(6);
  // The id joins prefix, run number and iteration and ends in an underscore; the joined tournament
  // below carries a further 0 after it. Category 5 is searched as the range 4 to 6. The end is the
  // deadline plus the six post-active hours, 1,626,400, so the duration is 626,400 seconds.
  const json::Json request = LiveEventLeaderboardModule::NewTournamentRequest("LQ", "Lava", 12, 2, 5, 30, timing);
  EXPECT_EQ(json::GetString(request, "id"), "LQ_12_2_");
  EXPECT_EQ(json::GetInt(request, "category_start"), 4);
  EXPECT_EQ(json::GetInt(request, "category_end"), 6);
  EXPECT_EQ(json::GetInt64(request, "start_time"), 1'000'000);
  EXPECT_EQ(json::GetInt64(request, "end_time"), 1'000'000 + 7 * 86400 + 6 * 3600);
  EXPECT_EQ(json::GetInt64(request, "duration"), 7 * 86400 + 6 * 3600);
  EXPECT_EQ(json::GetString(request, "operator"), "incr");
}

class LiveEventLeaderboardModuleTest : public testing::HarnessTest {
 protected:
  LiveEventLeaderboardModuleTest() {
    // The main scheduler is shared between tests, so each starts from a reset one. The destructor
    // resets it again in its body, while the backend, client and module still exist.
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    client = std::make_shared<backend::EmbeddedClient>(*embedded);
    serverData.Client = client;
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);
    tournaments.SetBannedUsers({});

    const std::int64_t now = core::Clock::Current().UnixSeconds();
    EventRun run;
    run.number = 12;
    // The start lies ten seconds back and the end a day ahead, which fits the Active state seeded
    // below.
    run.eventTiming = {now - 100, now - 10, now + 86400, 48, now + 2 * 86400, 6};
    event.local.lastActiveRemoteData = run;
    event.local.lastEventNumber = 12;
    event.local.eventState = EventState::Active;
    LiveEventLeaderboardModuleConfig config;
    config.tournamentIdPrefix = "LQ";
    config.tournamentCategory = 5;
    config.tournamentMaxSize = 20;
    // The top list is cut to three lines, and the list around the player to two above and one
    // below.
    config.leaderboardTopRecordsCount = 3;
    config.leaderboardRelativeRecordsTopCount = 2;
    config.leaderboardRelativeRecordsBottomCount = 1;
    auto made = std::make_unique<LiveEventLeaderboardModule>(&serverData, &tournaments, config);
    // Taken before the move on the next line, after which made is empty.
    module = made.get();
    event.AddModule(std::move(made), app::LiveEventModuleConfig{true, ""});
    event.Initialize();
  }
  ~LiveEventLeaderboardModuleTest() override { async::Scheduler::Main().Reset(); }
  template <class T>
  T Await(async::Task<T>& task) {
    // EXPECT is used because gtest's ASSERT macros need a function returning void. Result rethrows
    // the error of a task that failed.
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    return task.Result();
  }
  std::string Saved() { return event.GetModuleData(LiveEventLeaderboardModule::ModuleTypeName); }

  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::shared_ptr<backend::EmbeddedClient> client;
  server::ServerData serverData;
  TournamentHandler tournaments;
  // Declared after serverData and tournaments, so the event and the module it owns are destroyed
  // before the objects that module points to.
  LeaderboardEvent event;
  LiveEventLeaderboardModule* module = nullptr;
};

TEST_F(LiveEventLeaderboardModuleTest, JoinsByPrefixAndSendsCachedPointsWithoutLosingAny) {
  auto join = module->JoinTournamentViaModuleConfig("Lava", 12, 2, 0);
  const auto [id, joined] = Await(join);
  ASSERT_TRUE(joined);
  EXPECT_EQ(*id, "LQ_12_2_0");
  EXPECT_TRUE(module->IsJoined());

  module->CacheScore(5, R"({"nickname":"me"})");
  module->CacheScore(3, R"({"nickname":"me"})");
  // The delay keeps the write in flight while the harness runs for 0.2, so the next CacheScore
  // lands in the middle of it. The write carries 5 + 3 = 8; a submit that simply zeroed the cache
  // on success would lose the 2 added meanwhile.
  client->Faults().SetLatency(1.0);
  auto submit = module->SubmitCachedScore();
  harness.RunFor(0.2);
  module->CacheScore(2, R"({"nickname":"me"})");  // while the write runs
  const auto record = Await(submit);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->Score, 8);
  EXPECT_EQ(module->PendingScores(), 2) << "the points cached during the write stay pending";
  client->Faults().SetLatency(0);

  // A restart reads the saved state back.
  LeaderboardEvent restarted;
  restarted.local = event.local;
  // The default configuration has no "LQ" prefix, so the tournament id and the two pending points
  // can come only from the saved data, which AddModule loads without an Initialize.
  auto again = std::make_unique<LiveEventLeaderboardModule>(&serverData, &tournaments, LiveEventLeaderboardModuleConfig{});
  LiveEventLeaderboardModule* reloaded = again.get();
  restarted.AddModule(std::move(again), app::LiveEventModuleConfig{true, ""});
  EXPECT_EQ(reloaded->GetTournamentId(), "LQ_12_2_0");
  EXPECT_EQ(reloaded->PendingScores(), 2);
}

TEST_F(LiveEventLeaderboardModuleTest, AFailedWriteKeepsThePoints) {
  auto join = module->JoinTournamentViaModuleConfig("Lava", 12, 2, 0);
  Await(join);
  module->CacheScore(4, "");
  // Set after the join so that just the write fails. The submit task still completes normally,
  // with an empty result in place of an error, and the four points wait for a later submit.
  client->Faults().FailWith("tournament/write", 500);
  auto submit = module->SubmitCachedScore();
  EXPECT_FALSE(Await(submit));
  EXPECT_EQ(module->PendingScores(), 4);
}

TEST_F(LiveEventLeaderboardModuleTest, WithoutAJoinNothingIsSentAndBrokenSavedDataResetsTheModule) {
  module->CacheScore(4, "");
  auto submit = module->SubmitCachedScore();
  EXPECT_FALSE(Await(submit));

  event.SetModuleData(LiveEventLeaderboardModule::ModuleTypeName, "{not json");
  event.SetModuleData("LiveEventScenarioModule", R"({"lastShownScenarioTaskNumbers":[1]})");
  auto again = std::make_unique<LiveEventLeaderboardModule>(&serverData, &tournaments, LiveEventLeaderboardModuleConfig{});
  LiveEventLeaderboardModule* reloaded = again.get();
  // Adding the module makes it read the unparsable text. It starts from zero, although the first
  // module had saved four points, and writes an empty object back under its own key.
  event.AddModule(std::move(again), app::LiveEventModuleConfig{true, ""});
  EXPECT_EQ(reloaded->PendingScores(), 0);
  EXPECT_EQ(Saved(), "{}");
  EXPECT_EQ(event.GetModuleData("LiveEventScenarioModule"), R"({"lastShownScenarioTaskNumbers":[1]})")
      << "only the broken module is reset";
}

TEST_F(LiveEventLeaderboardModuleTest, UpdatePlayerRecordsCutsTheListsAndMixesThemWhenTheyMeet) {
  auto join = module->JoinTournamentViaModuleConfig("Lava", 12, 2, 0);
  Await(join);
  std::vector<backend::Session> others;
  for (int i = 0; i < 4; ++i) {
    others.push_back(embedded->AuthenticateCustom("Guest-other-00000000" + std::to_string(i), "", true));
    // The fixture creates no tournament, so the others can enter this one only after the module's
    // own join has brought it into being.
    embedded->JoinTournament(others.back().AuthToken, "LQ_12_2_0");
    embedded->WriteTournamentRecord(others.back().AuthToken, "LQ_12_2_0", 100 - i, 0, "");
  }
  module->CacheScore(98, "");  // between the second and third others
  auto submit = module->SubmitCachedScore();
  Await(submit);
  tournaments.SetBannedUsers(BannedUsers::Parse(R"({"bannedUsersIds":[")" + others[0].UserId + R"("]})"));
  auto update = module->UpdatePlayerRecords();
  ASSERT_TRUE(Await(update));
  EXPECT_EQ(module->TopRecords().size(), 3u);
  EXPECT_NE(module->TopRecords().front().Id, others[0].UserId) << "banned players are dropped";
  ASSERT_TRUE(module->GetSelfRecord());
  EXPECT_EQ(module->GetSelfRecord()->MedalAmount, "98");
  EXPECT_TRUE(module->MixedRecords()) << "the top lines reach the lines around the player";
}

}  // namespace
}  // namespace tilvane::live_events
