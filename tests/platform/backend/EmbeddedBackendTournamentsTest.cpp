/*
 * Runs the embedded backend in process and checks its tournament rules from a player's side:
 * joining, writing scores, listing, ranking and finding a tournament with room. The fixture builds
 * a new backend on a database under the harness's data directory, installs the server functions
 * and logs in six players. Tests mostly create tournaments through the server's own calls and then
 * act with a player's token. A refusal arrives as an exception, which the fixture turns into a
 * status number that a test can compare. Time comes from the current clock, so a test can move
 * past a tournament's end without waiting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::backend {
namespace {

class EmbeddedBackendTournamentsTest : public testing::HarnessTest {
 protected:
  // The custom ids run from Guest-player-0000000 to Guest-player-0000005, and players[i] is the
  // session of the id that ends in i. A test that needs a new session for the same player has to
  // repeat the id exactly, as the ended-tournament check does for index 0.
  EmbeddedBackendTournamentsTest() {
    EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*backend, harness.DataDir());
    for (int i = 0; i < 6; ++i)
      players.push_back(backend->AuthenticateCustom("Guest-player-000000" + std::to_string(i), "", true));
  }
  // Reads the clock at every call, so values taken before and after an advance of the harness
  // clock differ.
  std::int64_t Now() const { return core::Clock::Current().UnixSeconds(); }
  // The window opened a minute ago and closes a day from now, so the tournament can be joined and
  // written to at once. Metadata is left unset, and the tests of score bounds rely on that for
  // their unbounded tournament.
  Tournament Make(const std::string& id, int category = 5, int maxSize = 50, TournamentOperator op = TournamentOperator::Increment) {
    Tournament t;
    t.Id = id;
    t.Category = category;
    t.MaxSize = maxSize;
    t.Operator = op;
    t.JoinRequired = true;
    t.StartTime = Now() - 60;
    t.EndTime = Now() + 86400;
    return backend->CreateTournamentAsServer(t);
  }
  // 200 here means only that nothing was thrown. An exception of another type is not caught and
  // fails the test, so a crash in the backend can't pass for a refusal.
  static int StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ApiResponseException& e) {
      return e.StatusCode;
    }
    return 200;
  }
  // Calls the server function as a player and returns its payload, which is the id of the
  // tournament to join. The id sent is only a prefix: "LQ_12_2_" comes back as "LQ_12_2_0". The
  // duration of 3610 seconds is the whole window, 10 seconds before now plus 3600 after it.
  std::string Vacancy(const Session& session, const std::string& prefix, int maxSize) {
    const json::Json request = {{"id", prefix},        {"sort", "desc"},          {"operator", "incr"},
                                {"title", "Lava"},     {"category", 5},           {"start_time", Now() - 10},
                                {"end_time", Now() + 3600}, {"duration", 3610},   {"size", maxSize},
                                {"max_size", maxSize}, {"max_num_score", 100000}, {"join_required", true}};
    return backend->Rpc(session.AuthToken, "createtournamentwhenhasvacancy", json::Dump(request)).Payload;
  }

  // Members of the fixture are destroyed before its base class, so the backend goes away while the
  // harness that owns its data directory still exists.
  std::unique_ptr<EmbeddedBackend> backend;
  // Filled only in the constructor, so the references that tests take into it stay valid.
  std::vector<Session> players;
};

TEST_F(EmbeddedBackendTournamentsTest, RecordsAreWrittenOnlyForTheSessionsUserIntoJoinedTournaments) {
  Make("LQ_1_0_0");
  const Session& a = players[0];
  EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord(a.AuthToken, "LQ_1_0_0", 5, 0, ""); }), 400)
      << "a tournament that requires joining refuses a record before the join";
  backend->JoinTournament(a.AuthToken, "LQ_1_0_0");
  backend->JoinTournament(a.AuthToken, "LQ_1_0_0");  // again: no error, still one member
  backend->WriteTournamentRecord(a.AuthToken, "LQ_1_0_0", 5, 0, R"({"nickname":"A"})");
  const LeaderboardRecord record = backend->WriteTournamentRecord(a.AuthToken, "LQ_1_0_0", 3, 0, R"({"nickname":"A"})");
  // 5 + 3 gives 8, and NumScore is 2 because the write refused before the join left no trace.
  EXPECT_EQ(record.Score, 8) << "an incrementing tournament adds each written score";
  EXPECT_EQ(record.OwnerId, a.UserId);
  EXPECT_EQ(record.NumScore, 2);
  EXPECT_EQ(record.Rank, 1);

  // Each of these calls has one thing wrong: metadata that is not JSON, an unknown tournament, an
  // unknown token. The codes 400, 404 and 401 must stay distinct, since a caller can tell the
  // cases apart only by them.
  EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord(a.AuthToken, "LQ_1_0_0", 1, 0, "not json"); }), 400);
  EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord(a.AuthToken, "missing", 1, 0, ""); }), 404);
  EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord("bad token", "LQ_1_0_0", 1, 0, ""); }), 401);

  // The range 4 to 6 takes in category 5, the default of Make. A size of 1 shows that the repeated
  // join was not counted a second time.
  const auto tournaments = backend->ListTournaments(a.AuthToken, 4, 6, std::nullopt, std::nullopt, 100, "");
  ASSERT_EQ(tournaments.Tournaments.size(), 1u);
  EXPECT_EQ(tournaments.Tournaments[0].Size, 1);

  // The tournament ends 86400 seconds after its creation, so this lands one second past the end.
  // The player logs in again after the jump, so that the refusal concerns the tournament and not a
  // token that is a day old.
  harness.Clock().AdvanceSeconds(86400 + 1);
  const Session later = backend->AuthenticateCustom("Guest-player-0000000", "", false);
  EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord(later.AuthToken, "LQ_1_0_0", 1, 0, ""); }), 400)
      << "an ended tournament takes no more records";
}

TEST_F(EmbeddedBackendTournamentsTest, ABoundedTournamentTakesNoNegativeNoLargerAndNoOtherWriteFromAPlayer) {
  Tournament bounded;
  bounded.Id = "SquidGame_9";
  bounded.Operator = TournamentOperator::Increment;
  bounded.JoinRequired = true;
  // The bound belongs to the tournament and is read from its metadata: one write by a player may
  // add at most 500.
  bounded.Metadata = R"({"maxIncrement":500})";
  bounded.StartTime = Now() - 60;
  bounded.EndTime = Now() + 86400;
  backend->CreateTournamentAsServer(bounded);
  Make("LQ_2_0_0");  // no bound in its metadata
  const Session& a = players[0];
  backend->JoinTournament(a.AuthToken, "SquidGame_9");
  backend->JoinTournament(a.AuthToken, "LQ_2_0_0");
  backend->WriteTournamentRecord(a.AuthToken, "SquidGame_9", 40, 0, "");
  struct Case {
    const char* name;
    const char* tournament;
    std::int64_t score;
    std::int64_t subscore;
    TournamentOperator op;
    int status;
  };
  // The rows run in order against the same running score, so moving or adding an accepted row
  // changes the total checked below. NoOverride leaves the tournament's own operator in force,
  // here the increment. Decrement is refused with a score of 5, well inside the bound, so it is
  // the operator that counts there and not the amount.
  const Case cases[] = {
      {"the bound itself", "SquidGame_9", 500, 0, TournamentOperator::NoOverride, 200},
      {"a negative score", "SquidGame_9", -30, 0, TournamentOperator::NoOverride, 400},
      {"a negative sub-score", "SquidGame_9", 1, -1, TournamentOperator::NoOverride, 400},
      {"above the bound", "SquidGame_9", 501, 0, TournamentOperator::NoOverride, 400},
      {"setting the score", "SquidGame_9", 1000000, 0, TournamentOperator::Set, 400},
      {"decrementing", "SquidGame_9", 5, 0, TournamentOperator::Decrement, 400},
      {"the increment named", "SquidGame_9", 10, 0, TournamentOperator::Increment, 200},
      {"unbounded, large", "LQ_2_0_0", 1000000, 0, TournamentOperator::NoOverride, 200},
      {"unbounded, taking points back", "LQ_2_0_0", -1, 0, TournamentOperator::NoOverride, 200},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(StatusOf([&] { backend->WriteTournamentRecord(a.AuthToken, test.tournament, test.score, test.subscore, "", test.op); }),
              test.status);
  }
  // The opening 40, the 500 at the bound and the 10 with the increment named make 550. The server
  // then adds 5000, ten times the bound, and reaches 5550.
  const auto records = backend->ListTournamentRecords(a.AuthToken, "SquidGame_9", {a.UserId}, 10, "");
  ASSERT_EQ(records.OwnerRecords.size(), 1u);
  EXPECT_EQ(records.OwnerRecords[0].Score, 550) << "only the accepted writes count";
  // The server's own writes are not bounded.
  EXPECT_EQ(backend->WriteTournamentRecordAsServer("SquidGame_9", a.UserId, "", 5000, 0, "").Score, 5550);
}

TEST_F(EmbeddedBackendTournamentsTest, AFullTournamentRefusesANewPlayer) {
  // With a maximum size of 1 the first join fills the tournament, so the second player gets 400.
  Make("T_full", 5, 1);
  backend->JoinTournament(players[0].AuthToken, "T_full");
  EXPECT_EQ(StatusOf([&] { backend->JoinTournament(players[1].AuthToken, "T_full"); }), 400);
}

TEST_F(EmbeddedBackendTournamentsTest, ListsByCategoryAndPagesWithCursors) {
  Make("SquidGame_4_a", 3);
  Make("SquidGame_5", 4);
  Make("NL_4", 9);
  // Both ends of the category range count: 2 to 4 finds categories 3 and 4 and leaves out 9. With
  // a limit of 1 the first page must hand over a cursor, and the page that holds the last match
  // returns an empty one, which is how a caller knows to stop.
  const auto first = backend->ListTournaments(players[0].AuthToken, 2, 4, std::nullopt, std::nullopt, 1, "");
  ASSERT_EQ(first.Tournaments.size(), 1u);
  EXPECT_EQ(first.Tournaments[0].Id, "SquidGame_4_a");
  ASSERT_FALSE(first.Cursor.empty());
  const auto second = backend->ListTournaments(players[0].AuthToken, 2, 4, std::nullopt, std::nullopt, 1, first.Cursor);
  ASSERT_EQ(second.Tournaments.size(), 1u);
  EXPECT_EQ(second.Tournaments[0].Id, "SquidGame_5");
  EXPECT_TRUE(second.Cursor.empty());
  // A limit of 0 is an error and not an empty page. The next call has a valid limit and fails on a
  // cursor that the backend did not issue.
  EXPECT_EQ(StatusOf([&] { backend->ListTournaments(players[0].AuthToken, 0, 9, std::nullopt, std::nullopt, 0, ""); }), 400);
  EXPECT_EQ(StatusOf([&] { backend->ListTournaments(players[0].AuthToken, 0, 9, std::nullopt, std::nullopt, 5, "%%"); }), 400);
}

TEST_F(EmbeddedBackendTournamentsTest, RanksTopPagesAndTheWindowAroundTheOwner) {
  Make("R");
  for (int i = 0; i < 6; ++i) {
    backend->JoinTournament(players[i].AuthToken, "R");
    // Scores fall from 100 to 50 in steps of 10, so the player at index i holds rank i + 1.
    backend->WriteTournamentRecord(players[i].AuthToken, "R", 100 - 10 * i, 0, "");
  }
  // Owner records are looked up apart from the page: the page stops at rank 4, yet the sixth
  // player's record comes back with rank 6. Ranks go on across pages, so the next page starts at 5
  // and not at 1.
  const auto top = backend->ListTournamentRecords(players[0].AuthToken, "R", {players[5].UserId}, 4, "");
  ASSERT_EQ(top.Records.size(), 4u);
  EXPECT_EQ(top.Records[0].OwnerId, players[0].UserId);
  EXPECT_EQ(top.Records[3].Rank, 4);
  ASSERT_EQ(top.OwnerRecords.size(), 1u);
  EXPECT_EQ(top.OwnerRecords[0].Rank, 6);
  const auto rest = backend->ListTournamentRecords(players[0].AuthToken, "R", {}, 4, top.NextCursor);
  ASSERT_EQ(rest.Records.size(), 2u);
  EXPECT_EQ(rest.Records[0].Rank, 5);

  struct Case {
    int owner, limit, firstRank, lastRank;
  };
  // The window is centred on the owner where it can be and shifted at the ends so that it stays
  // full. Index 3 has rank 4 and gets 3 to 5, rank 1 gets 1 to 3, and rank 6 gets 4 to 6. A limit
  // of 100 returns just the six records there are.
  for (const Case c : {Case{3, 3, 3, 5}, Case{0, 3, 1, 3}, Case{5, 3, 4, 6}, Case{2, 100, 1, 6}}) {
    const auto around = backend->ListTournamentRecordsAroundOwner(players[0].AuthToken, "R", c.limit,
                                                                  players[c.owner].UserId, "");
    ASSERT_FALSE(around.Records.empty());
    EXPECT_EQ(around.Records.front().Rank, c.firstRank) << "owner " << c.owner;
    EXPECT_EQ(around.Records.back().Rank, c.lastRank) << "owner " << c.owner;
  }
}

TEST_F(EmbeddedBackendTournamentsTest, VacancyFunctionReusesATournamentWithRoomElseMakesOne) {
  const std::string first = Vacancy(players[0], "LQ_12_2_", 2);
  EXPECT_EQ(first, "LQ_12_2_0");
  backend->JoinTournament(players[0].AuthToken, first);
  EXPECT_EQ(Vacancy(players[1], "LQ_12_2_", 2), first) << "one place is still free";
  backend->JoinTournament(players[1].AuthToken, first);
  // Two joins have filled the first tournament of size 2, so the function makes another with the
  // next number after the prefix.
  EXPECT_EQ(Vacancy(players[2], "LQ_12_2_", 2), "LQ_12_2_1");

  const auto refused = [&](const std::string& payload) {
    return StatusOf([&] { backend->Rpc(players[0].AuthToken, "createtournamentwhenhasvacancy", payload); });
  };
  EXPECT_EQ(refused("not json"), 400);
  EXPECT_EQ(refused(R"({"id":"a%b","category":1,"max_size":2,"start_time":1,"end_time":2})"), 400);
  EXPECT_EQ(refused(R"({"id":"LQ_","category":1,"max_size":0,"start_time":1,"end_time":2})"), 400);
}

TEST_F(EmbeddedBackendTournamentsTest, TheBanListIsAPublicServerDocument) {
  backend->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":["x"]})");
  // The object is seeded by the server and read with an ordinary player's token, and its value
  // comes back character for character.
  const auto read = backend->ReadStorageObjects(players[0].AuthToken, {{"bans", "leaderboard", ""}});
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Value, R"({"bannedUsersIds":["x"]})");
}

}  // namespace
}  // namespace tilvane::backend
