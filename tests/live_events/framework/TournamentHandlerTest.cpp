/*
 * Tests TournamentHandler, which serves several kinds of tournament and files what it fetches
 * under the matching kind in a shared TournamentsData. The rules tests need no server: they cover
 * ban filtering, the cut around the owner, id matching and the sort orders. The fixture connects
 * the handler to an embedded backend and follows a player from listing and joining to scores and
 * the leaderboard. Each asynchronous call completes only while the harness runs, so a test waits
 * for one step before starting the next.
 */
#include "live_events/framework/TournamentHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "live_events/framework/TournamentsData.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::live_events {
namespace {

LeaderboardUserData Line(int rank, std::string id, bool owner = false) {
  LeaderboardUserData line;
  line.Ranking = rank;
  line.Id = std::move(id);
  line.IsOwnerRecord = owner;
  return line;
}

TEST(TournamentHandlerRulesTest, BannedLinesAreDroppedForTheLeaguesOnlyAndThePlacesMoveUp) {
  TournamentHandler handler;
  // The number 7 is no id and is skipped, while "b" still counts.
  handler.SetBannedUsers(BannedUsers::Parse(R"({"bannedUsersIds":["b", 7]})"));
  const std::vector<LeaderboardUserData> lines = {Line(1, "a"), Line(2, "b"), Line(3, "me", true), Line(-1, "c")};

  // Removing place 2 moves the player from 3 to 2. The line at -1 has no place and is left as it
  // is, not shifted to -2.
  const auto squid = handler.RemoveBannedUsers(lines, TournamentType::SquidGame, true);
  ASSERT_EQ(squid.size(), 3u);
  EXPECT_EQ(squid[1].Id, "me");
  EXPECT_EQ(squid[1].Ranking, 2) << "one removed place above";
  EXPECT_EQ(squid[2].Ranking, -1);
  EXPECT_FALSE(handler.IsBannedFromLeaderBoard());

  // Comparing whole lists shows that for NL neither the lines nor their places change.
  EXPECT_EQ(handler.RemoveBannedUsers(lines, TournamentType::NL, true), lines) << "NL keeps banned lines";

  handler.SetBannedUsers(BannedUsers::Parse(R"({"bannedUsersIds":["me"]})"));
  (void)handler.RemoveBannedUsers(lines, TournamentType::NewSquidGame, true);
  EXPECT_TRUE(handler.IsBannedFromLeaderBoard());

  EXPECT_TRUE(BannedUsers::Parse("not json").bannedUsersIds.empty()) << "a broken ban document counts as empty";
  EXPECT_TRUE(BannedUsers::Parse(R"({"bannedUsersIds":"x"})").bannedUsersIds.empty());
}

TEST(TournamentHandlerRulesTest, AroundTheOwner) {
  std::vector<LeaderboardUserData> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(Line(i + 1, "u" + std::to_string(i), i == 7));
  // The second argument is the number of lines on each side, not the total, so the caller halves
  // its limit. Index 7 with two on each side gives u5 to u9.
  const auto around = TournamentHandler::AroundOwner(lines, 4 / 2);
  ASSERT_EQ(around.size(), 5u);
  EXPECT_EQ(around.front().Id, "u5");
  EXPECT_EQ(around.back().Id, "u9");

  lines[7].IsOwnerRecord = false;
  const auto noOwner = TournamentHandler::AroundOwner(lines, 2);
  ASSERT_EQ(noOwner.size(), 3u) << "the first line stands in for the owner's";
  EXPECT_EQ(noOwner.front().Id, "u0");
  EXPECT_TRUE(TournamentHandler::AroundOwner({}, 2).empty());
}

TEST(TournamentHandlerRulesTest, ABanDocumentThatIsNotAListOfIdsBansNobody) {
  struct Case {
    const char* document;
    std::vector<std::string> ids;
  };
  // A wrong entry inside a proper list costs just that entry, whereas a document of the wrong
  // shape gives an empty list and no exception.
  for (const Case& c : {Case{R"({"bannedUsersIds":["a","b"]})", {"a", "b"}},
                        Case{R"({"bannedUsersIds":["a",7,null,"b"]})", {"a", "b"}},
                        Case{"{bannedUsersIds: [", {}}, Case{"", {}}, Case{R"(["a"])", {}},
                        Case{R"({"bannedUsersIds":"a"})", {}}})
    EXPECT_EQ(BannedUsers::Parse(c.document).bannedUsersIds, c.ids) << c.document;
}

TEST(TournamentHandlerRulesTest, TournamentIdsNameTheirKindAndEvent) {
  EXPECT_TRUE(TournamentHandler::IsTournamentOf("SquidGame_4_a", TournamentType::SquidGame, 4));
  EXPECT_TRUE(TournamentHandler::IsTournamentOf("SquidGame_4", TournamentType::SquidGame, 4));
  EXPECT_FALSE(TournamentHandler::IsTournamentOf("SquidGame_5", TournamentType::SquidGame, 4));
  EXPECT_FALSE(TournamentHandler::IsTournamentOf("NL_4", TournamentType::SquidGame, 4));
  // The number must end or be followed by an underscore, so 44 is not taken for event 4. The kind
  // must match from the first character, which keeps NewSquidGame out of SquidGame.
  EXPECT_FALSE(TournamentHandler::IsTournamentOf("SquidGame_44", TournamentType::SquidGame, 4));
  EXPECT_FALSE(TournamentHandler::IsTournamentOf("NewSquidGame_4", TournamentType::SquidGame, 4));
}

TEST(LeaderboardComparersTest, ByPlaceAndByAmount) {
  std::vector<LeaderboardUserData> lines = {Line(-1, "none"), Line(3, "c"), Line(1, "a")};
  // A plain numeric sort would put -1 first; the comparer treats it as having no place and moves
  // it behind every placed line.
  std::sort(lines.begin(), lines.end(), RankBasedLeaderboardUserDataComparer{});
  EXPECT_EQ(lines.front().Id, "a");
  EXPECT_EQ(lines.back().Id, "none");

  // As text "900" sorts above "1200". The places point the other way from the amounts, so the
  // result shows that only the amount decides: a negative value puts the bigger one first. A null
  // line compares as equal.
  LeaderboardUserData small = Line(2, "900"), big = Line(3, "1200");
  small.MedalAmount = "900";
  big.MedalAmount = "1200";
  EXPECT_LT(MedalBasedLeaderboardUserDataComparer::Compare(&big, &small), 0) << "by number, not by text";
  EXPECT_EQ(MedalBasedLeaderboardUserDataComparer::Compare(nullptr, &small), 0);
}

// The handler against the embedded backend, as the game runs it.
class TournamentHandlerTest : public testing::HarnessTest {
 protected:
  TournamentHandlerTest() {
    // Other tests use the same main scheduler, so it is reset before any task starts, and again in
    // the destructor body while the backend and handler are still alive.
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    serverData.Client = std::make_shared<backend::EmbeddedClient>(*embedded);
    for (int i = 0; i < 4; ++i) others.push_back(embedded->AuthenticateCustom("Guest-other-00000000" + std::to_string(i), "", true));
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);
    // The handler works with pointers to both objects; they are declared before it and so outlive
    // it.
    handler.Set(&serverData, &data);
  }
  ~TournamentHandlerTest() override { async::Scheduler::Main().Reset(); }
  void MakeTournament(const std::string& id, int category) {
    backend::Tournament t;
    t.Id = id;
    t.Category = category;
    // With this operator each submitted score is added to the record, so 5 and then 3 read back as
    // 8.
    t.Operator = backend::TournamentOperator::Increment;
    // Players have to join before their scores are accepted, hence the JoinTournament call before
    // each direct write in the tests.
    t.JoinRequired = true;
    t.StartTime = core::Clock::Current().UnixSeconds() - 10;
    t.EndTime = t.StartTime + 86400;
    embedded->CreateTournamentAsServer(t);
  }
  template <class T>
  void Await(async::Task<T>& task) {
    ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 1000));
    task.Result();
  }

  std::unique_ptr<backend::EmbeddedBackend> embedded;
  server::ServerData serverData;
  TournamentsData data;
  TournamentHandler handler;
  std::vector<backend::Session> others;
};

TEST_F(TournamentHandlerTest, FetchesTheEventsTournamentsJoinsSubmitsAndReadsTheLeaderboard) {
  MakeTournament("SquidGame_4_a", 3);
  MakeTournament("SquidGame_5", 3);
  MakeTournament("NL_4", 4);
  app::TournamentSpecs specs{static_cast<int>(TournamentType::SquidGame), 3, 50, 10, 2};
  bool listed = false;
  // All three tournaments reach the shared list, but only the one whose id names SquidGame and
  // event 4 is filed under SquidGame.
  auto fetch = handler.FetchTournaments(specs, 4, [&] { listed = true; });
  Await(fetch);
  EXPECT_TRUE(listed);
  EXPECT_EQ(data.Tournaments.size(), 3u);
  ASSERT_EQ(data.SquidGame.Tournaments.size(), 1u);
  EXPECT_EQ(data.SquidGame.Tournaments[0].Id, "SquidGame_4_a");

  std::string joined;
  auto join = handler.JoinToTournament("SquidGame_4_a", [&](std::string id) { joined = id; });
  Await(join);
  EXPECT_EQ(joined, "SquidGame_4_a");
  std::int64_t total = 0;
  for (int score : {5, 3}) {
    auto submit = handler.SubmitScoreToTournament("SquidGame_4_a", score, [&](backend::LeaderboardRecord r) { total = r.Score; });
    Await(submit);
  }
  EXPECT_EQ(total, 8);

  for (std::size_t i = 0; i < others.size(); ++i) {
    embedded->JoinTournament(others[i].AuthToken, "SquidGame_4_a");
    embedded->WriteTournamentRecord(others[i].AuthToken, "SquidGame_4_a", 100 - static_cast<int>(i), 0, "");
  }
  // Stored on the server and not set on the handler, so the fetch has to read it. It removes the
  // leader with 100 points: others[1] moves up to place 1, and the player, fifth with 8 points, to
  // place 4.
  embedded->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[")" + others[0].UserId + R"("]})");
  bool fetched = false;
  auto records = handler.FetchLeaderboardRecords(specs, "SquidGame_4_a", [&] { fetched = true; });
  Await(records);
  ASSERT_TRUE(fetched);
  ASSERT_TRUE(data.SquidGame.TopPlayerRecords);
  const auto& top = *data.SquidGame.TopPlayerRecords;
  ASSERT_EQ(top.size(), 4u) << "the banned player's line is gone";
  EXPECT_EQ(top.front().Id, others[1].UserId);
  EXPECT_EQ(top.front().Ranking, 1);
  ASSERT_TRUE(data.SquidGame.UserRecord);
  EXPECT_EQ(data.SquidGame.UserRecord->MedalAmount, "8");
  EXPECT_EQ(data.SquidGame.UserRecord->Ranking, 4);
  EXPECT_TRUE(data.SquidGame.UserRecord->IsOwnerRecord);
  EXPECT_FALSE(handler.IsBannedFromLeaderBoard());
}

TEST_F(TournamentHandlerTest, ATopOf100Or201RowsIsOneRequestPerFetch) {
  MakeTournament("SquidGame_4_a", 3);
  for (int i = 0; i < 150; ++i) {  // more rows than one request brings
    char name[32];
    std::snprintf(name, sizeof name, "Guest-peer-%011d", i);
    const backend::Session peer = embedded->AuthenticateCustom(name, "", true);
    embedded->JoinTournament(peer.AuthToken, "SquidGame_4_a");
    embedded->WriteTournamentRecord(peer.AuthToken, "SquidGame_4_a", 1000 - i, 0, "");
  }
  // The fault controls, which also count calls per endpoint, belong to the embedded client, so the
  // general client pointer is cast to it.
  auto& faults = static_cast<backend::EmbeddedClient&>(*serverData.Client).Faults();
  for (const int topRecords : {100, 201}) {
    // The counter runs on across both rounds, so the difference isolates the requests of one
    // fetch.
    const int before = faults.Calls("tournament/records");
    auto records = handler.FetchLeaderboardRecords({static_cast<int>(TournamentType::SquidGame), 3, 500, topRecords, 2},
                                                   "SquidGame_4_a", {});
    Await(records);
    EXPECT_EQ(faults.Calls("tournament/records") - before, 1) << topRecords;
    ASSERT_TRUE(data.SquidGame.TopPlayerRecords);
    EXPECT_EQ(data.SquidGame.TopPlayerRecords->size(), 100u) << "one request's worth of rows";
  }
}

TEST_F(TournamentHandlerTest, AFailedJoinFailsTheTaskWithoutTheCallback) {
  bool called = false;
  // No such tournament exists. The error stays in the task until Result is called, which is why
  // this test polls for completion itself instead of using Await.
  auto join = handler.JoinToTournament("missing", [&](std::string) { called = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return join.IsCompleted(); }, 1000));
  EXPECT_THROW(join.Result(), backend::ApiResponseException);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tilvane::live_events
