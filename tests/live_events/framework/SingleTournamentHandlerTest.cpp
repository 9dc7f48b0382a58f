/*
 * Tests SingleTournamentHandler through a subclass whose save hooks put each result into a public
 * field. The rules tests call the filtering and parsing methods directly, while the fixture runs
 * join, submit, fetch and reset against an embedded backend holding the tournament MR_1. During a
 * fetch the ban list is read from the server, AddCustomBannedUsers extends it, and the save hooks
 * pass their lines through RemoveBannedUsers. That call also reports, through SetBanFlag, whether
 * the player is on the list.
 */
#include "live_events/framework/SingleTournamentHandler.h"

#include <gtest/gtest.h>

#include "live_events/framework/TournamentsData.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ServerData.h"
#include "support/HarnessTest.h"

namespace tilvane::live_events {
namespace {

// A handler that keeps its lines in the medal race's slots, with the medal race's own page sizes.
class Handler final : public SingleTournamentHandler {
 public:
  std::string owner;
  std::vector<std::string> extraBanned;
  // Optional, so a flag that was never reported differs from one reported as false.
  std::optional<bool> banFlag;
  int topFactor = 1;

  void SaveTournament(std::optional<backend::Tournament> tournament) override { saved = std::move(tournament); }
  std::string GetLeaderboardOwnerId() const override { return owner; }
  void SaveLeaderboardTopPlayersRecords(const std::vector<LeaderboardUserData>& lines, int limit) override {
    // Counted before banned lines are removed and the limit applied, so the paging test sees how
    // many rows really arrived.
    fetchedTop = lines.size();
    top = RemoveBannedUsers(lines, limit, false);
  }
  std::optional<std::vector<LeaderboardUserData>> GetLeaderboardTopPlayersRecords() const override { return top; }
  void SaveLeaderboardRecordsAroundOwner(const std::vector<LeaderboardUserData>& lines, int limit) override {
    // The last argument picks the mode: true keeps the lines around the owner, false the first
    // limit lines.
    around = RemoveBannedUsers(lines, limit, true);
  }
  void SaveUserRecord(std::optional<LeaderboardUserData> line) override { own = std::move(line); }
  std::string GetBannedUsersKey() const override { return "leaderboard"; }
  std::string GetBannedUsersCollection() const override { return "bans"; }
  void SetBanFlag(bool isBanned) override { banFlag = isBanned; }
  int GetNumberOfTopPlayersRecords(int n) const override { return topFactor * n; }
  int GetNumberOfRecordsAroundOwner(int n) const override { return n; }

  std::optional<backend::Tournament> saved;
  std::optional<std::vector<LeaderboardUserData>> top;
  std::vector<LeaderboardUserData> around;
  std::optional<LeaderboardUserData> own;
  std::size_t fetchedTop = 0;

 protected:
  void AddCustomBannedUsers(BannedUsers& banned, std::function<void()> done) override {
    for (const auto& id : extraBanned) banned.bannedUsersIds.push_back(id);
    // Called at once, but after the ids are in, so the list is complete by the time the handler
    // goes on.
    done();
  }
};

LeaderboardUserData Line(int rank, std::string id, bool owner = false) {
  LeaderboardUserData line;
  line.Ranking = rank;
  line.Id = std::move(id);
  line.IsOwnerRecord = owner;
  return line;
}

TEST(SingleTournamentHandlerRulesTest, AroundTheOwnerTakesHalfTheLimitOnEachSide) {
  Handler handler;
  std::vector<LeaderboardUserData> lines;
  for (int i = 0; i < 10; ++i) lines.push_back(Line(i + 1, "u" + std::to_string(i), i == 7));
  // The owner is at index 7 and half of 4 is 2, so indexes 5 to 9 stay: five lines, one more than
  // the limit.
  const auto around = handler.RemoveBannedUsers(lines, 4, true);
  ASSERT_EQ(around.size(), 5u);
  EXPECT_EQ(around.front().Id, "u5");
  EXPECT_EQ(around.back().Id, "u9");
  EXPECT_EQ(handler.banFlag, false);

  lines[7].IsOwnerRecord = false;
  const auto noOwner = handler.RemoveBannedUsers(lines, 5, true);
  ASSERT_EQ(noOwner.size(), 3u) << "the first line stands in for the owner's";
  EXPECT_EQ(noOwner.front().Id, "u0");

  EXPECT_EQ(handler.RemoveBannedUsers(lines, 3, false).size(), 3u) << "top mode keeps the first `limit`";
  EXPECT_TRUE(handler.RemoveBannedUsers({}, 3, true).empty());
}

TEST(SingleTournamentHandlerRulesTest, PlacesRemovedFromTheTopListAlsoMoveTheAroundList) {
  Handler handler;
  handler.owner = "me";
  handler.SetBannedUsers(BannedUsers::Parse(R"({"bannedUsersIds":["b","d"]})"));
  // The handler remembers that place 2 was removed here, and the around call below relies on it,
  // so the order of the two calls matters. There x moves from 5 to 4, and the player from 7 to 5
  // because place 6 goes as well.
  const auto top = handler.RemoveBannedUsers({Line(1, "a"), Line(2, "b"), Line(3, "c")}, 10, false);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[1].Ranking, 2);
  // The around list starts below the top list: place 2 was removed above it, and place 6 inside it.
  const auto around = handler.RemoveBannedUsers({Line(5, "x"), Line(6, "d"), Line(7, "me", true)}, 10, true);
  ASSERT_EQ(around.size(), 2u);
  EXPECT_EQ(around[0].Ranking, 4);
  EXPECT_EQ(around[1].Ranking, 5);
  EXPECT_EQ(handler.banFlag, false);

  (void)handler.RemoveBannedUsers({Line(1, "a"), Line(2, "d", true)}, 10, false);
  // The owner id is still "me", so it is the line's IsOwnerRecord mark that sets the flag.
  EXPECT_EQ(handler.banFlag, true) << "the player's own line is on the list";
}

TEST(SingleTournamentHandlerRulesTest, TheTournamentReplyMustSucceedAndNameAnId) {
  Handler handler;
  EXPECT_EQ(handler.ParseTournamentId(R"({"success":true,"code":0,"bestMatch":{"id":"MR_3"}})"), "MR_3");
  // A failed reply is refused even when it names an id, and success must be a JSON boolean: the
  // text "yes" does not count.
  for (const char* reply : {R"({"success":false,"bestMatch":{"id":"MR_3"}})", "not json", R"({"success":true})",
                            R"({"success":"yes","bestMatch":{"id":"MR_3"}})"})
    EXPECT_THROW((void)handler.ParseTournamentId(reply), std::runtime_error) << reply;
  try {
    (void)handler.ParseTournamentId(R"({"success":false})");
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Response wasn't successful.");
  }
}

TEST(SingleTournamentHandlerRulesTest, RecordMetadataIsJsonWithThePlayersFallbacks) {
  Handler handler;
  // Parsing the result back proves the escaping: a name with quotes and a backslash comes out
  // unchanged.
  const auto parsed = json::Parse(handler.GetUserRecordMetadata(R"(Ann "the" \ best)", ""));
  ASSERT_TRUE(parsed);
  EXPECT_EQ((*parsed)["nickname"], R"(Ann "the" \ best)") << "quotes are escaped, not injected";
  EXPECT_EQ((*parsed)["avatarUrl"], "");
}

class SingleTournamentHandlerTest : public testing::HarnessTest {
 protected:
  SingleTournamentHandlerTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    serverData.Client = std::make_shared<backend::EmbeddedClient>(*embedded);
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);
    // The owner id is known only after signing in, so it is set here, before any fetch that asks
    // for it.
    handler.owner = serverData.Session->UserId;
    handler.Set(&serverData, &data);
    backend::Tournament t;
    t.Id = "MR_1";
    t.Category = 2;
    // Submitted scores add up on the player's record, which the reset further down has to undo.
    t.Operator = backend::TournamentOperator::Increment;
    t.JoinRequired = true;
    t.StartTime = core::Clock::Current().UnixSeconds() - 10;
    t.EndTime = t.StartTime + 86400;
    embedded->CreateTournamentAsServer(t);
  }
  ~SingleTournamentHandlerTest() override { async::Scheduler::Main().Reset(); }

  void AddPlayers(int count) {
    for (int i = 0; i < count; ++i) {
      char name[32];
      // The name takes 22 characters plus the terminator and fits the buffer. Scores fall by one
      // per player, so peers[i] holds place i + 1 as long as nobody else scores higher.
      std::snprintf(name, sizeof name, "Guest-peer-%011d", i);
      const backend::Session peer = embedded->AuthenticateCustom(name, "", true);
      peers.push_back(peer.UserId);
      embedded->JoinTournament(peer.AuthToken, "MR_1");
      embedded->WriteTournamentRecord(peer.AuthToken, "MR_1", 1000 - i, 0, "");
    }
  }
  template <class T>
  void Await(async::Task<T>& task) {
    // A timeout leaves only this function, before Result is touched; the test body goes on.
    ASSERT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    task.Result();
  }

  std::unique_ptr<backend::EmbeddedBackend> embedded;
  server::ServerData serverData;
  TournamentsData data;
  Handler handler;
  std::vector<std::string> peers;
};

TEST_F(SingleTournamentHandlerTest, JoinsByTheServersAnswerSubmitsResetsAndReadsTheBoardWithBans) {
  std::string askedWith;
  // Stands in for the server's matchmaking and keeps the payload, to show that the handler passes
  // it on unchanged.
  embedded->RegisterRpc(SingleTournamentHandler::GetTournamentIdRpc, [&](const auto&, const std::string& payload) {
    askedWith = payload;
    return std::string(R"({"success":true,"code":0,"bestMatch":{"id":"MR_1"}})");
  });
  std::string joined;
  auto join = handler.JoinToTournament(R"({"level":12})", [&](std::string id) { joined = id; });
  Await(join);
  EXPECT_EQ(joined, "MR_1");
  EXPECT_EQ(askedWith, R"({"level":12})");

  std::int64_t total = 0;
  auto submit = handler.SubmitScoreToTournament("MR_1", 995, [&](backend::LeaderboardRecord r) { total = r.Score; },
                                                handler.GetUserRecordMetadata("me", ""));
  Await(submit);
  EXPECT_EQ(total, 995);

  AddPlayers(4);  // 1000, 999, 998, 997 above the player's 995
  embedded->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[")" + peers[1] + R"("]})");
  // One player is banned by the server's document and another by the handler's own addition. The
  // scores 1000, 997 and 995 remain, so peers[3] moves from place 4 to 2 and the player from 5 to
  // 3.
  handler.extraBanned = {peers[2]};
  app::TournamentSpecs specs{4, 2, 50, 10, 4};
  bool done = false;
  auto fetch = handler.FetchLeaderboardRecords(specs, "MR_1", [&] { done = true; });
  Await(fetch);
  ASSERT_TRUE(done);
  EXPECT_TRUE(handler.IsBannedUsersRead());
  ASSERT_TRUE(handler.top);
  ASSERT_EQ(handler.top->size(), 3u) << "the listed and the added banned players are gone";
  EXPECT_EQ((*handler.top)[1].Id, peers[3]);
  EXPECT_EQ((*handler.top)[1].Ranking, 2);
  ASSERT_TRUE(handler.own);
  EXPECT_EQ(handler.own->Ranking, 3);
  EXPECT_EQ(handler.own->MedalAmount, "995");

  // The reset is given the current total, 995, since in a summing tournament the record reaches 0
  // by taking that amount off.
  auto reset = handler.ResetScore("MR_1", 995, [&](backend::LeaderboardRecord r) { total = r.Score; });
  Await(reset);
  EXPECT_EQ(total, 0);

  bool listed = false;
  auto tournament = handler.FetchTournament(specs, "MR_1", [&] { listed = true; });
  Await(tournament);
  EXPECT_TRUE(listed);
  ASSERT_TRUE(handler.saved);
  EXPECT_EQ(handler.saved->Id, "MR_1");
  // An unknown id is no error: the tournament saved by the previous fetch is replaced by an empty
  // one. The callback may be empty too.
  auto missing = handler.FetchTournament(specs, "MR_9", {});
  Await(missing);
  EXPECT_FALSE(handler.saved);
}

TEST_F(SingleTournamentHandlerTest, TopCountsUpTo200AreFetchedInTwoPagesAndLargerOnesInOne) {
  AddPlayers(150);
  handler.topFactor = 1;
  struct Case {
    int count;
    std::size_t lines;
  };
  // One request brings at most 100 rows. A count of 150 needs the second page to reach 150 lines,
  // while 201 is past the two-page range and ends with 100, although 150 players have scores.
  for (const Case c : {Case{100, 100}, Case{150, 150}, Case{201, 100}}) {
    auto fetch = handler.FetchLeaderboardRecords({4, 2, 500, c.count, 2}, "MR_1", {});
    Await(fetch);
    EXPECT_EQ(handler.fetchedTop, c.lines) << c.count;
  }
}

TEST_F(SingleTournamentHandlerTest, AnUnsuccessfulAnswerFailsTheJoinBeforeItsCallback) {
  embedded->RegisterRpc(SingleTournamentHandler::GetTournamentIdRpc,
                        [](const auto&, const std::string&) { return std::string(R"({"success":false})"); });
  bool called = false;
  auto join = handler.JoinToTournament("{}", [&](std::string) { called = true; });
  // Await is not used here because it would call Result itself, outside the EXPECT_THROW that
  // needs the error.
  ASSERT_TRUE(harness.RunUntil([&] { return join.IsCompleted(); }, 2000));
  EXPECT_THROW(join.Result(), std::runtime_error);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace tilvane::live_events
