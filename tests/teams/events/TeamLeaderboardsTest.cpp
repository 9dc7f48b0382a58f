// The two team leaderboards over the embedded backend and its "set score": what a refresh reports and when,
// how many rows are listed for a board's size, banned and reported teams, the wait for the player's team
// data, the top-players join, ban flag and user record, and the boards' refusal of a client's own records.
#include <gtest/gtest.h>

#include <optional>

#include "../network/requests/TeamRequestsFixture.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/TeamLeaderboardServerFunctions.h"
#include "storage/CoreGameData.h"
#include "storage/TeamData.h"
#include "teams/TeamLeaderboardNetwork.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopPlayersTournamentHandler.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamTopTeamsTournamentHandler.h"
#include "teams/state/TeamStorageManager.h"

namespace tilvane::teams {
namespace {

using Line = live_events::LeaderboardUserData;
using Self = server::TeamLeaderboardServerFunctions;

// The ids are seeded into the two board configs and also used for direct server writes, so both
// sides mean the same board.
constexpr const char* kTeamsBoard = "TeamTopTeams_board";
constexpr const char* kPlayersBoard = "TeamTopPlayers_board";

// The boards are seeded before the classes are bound, and both managers share one TournamentsData,
// where the tests read the resulting rows. Reports are watched on the server side, through the
// payloads of "set score".
class TeamLeaderboardTest : public testing::TeamRequestsTest {
 protected:
  TeamLeaderboardTest() {
    SeedBoards(50);
    backend->SetRpcObserver([this](const std::string& id, const std::string& payload) {
      std::lock_guard lock(rpcMutex);
      if (id == Self::SetScore) setScores.push_back(payload);
    });
    di::DiContainer& c = *scope;
    c.Bind<live_events::TournamentsData>().AsSingle();
    c.Bind<TeamStorageManager>().AsSingle();
    c.Bind<TeamLeaderboardNetwork>().AsSingle();
    c.Bind<TeamTopTeamsTournamentHandler>().AsSingle();
    c.Bind<TeamTopPlayersTournamentHandler>().AsSingle();
    c.Bind<TeamTopPlayersLeaderboardManager>().AsSingle();
    c.Bind<TeamTopTeamsLeaderboardManager>().AsSingle();
    // Every report carries this level next to its score, which is why the expected payloads keep
    // "level":40 whatever score is cached.
    run->Prefs().CoreGameData->SetCurrentLevel(40);
  }
  ~TeamLeaderboardTest() override { backend->SetRpcObserver({}); }

  // Calling it again changes the size of both boards and also empties both ban lists, so a test
  // must seed its bans after this call, not before.
  void SeedBoards(int topRecords) {
    // The shared tail starts with a comma and closes both objects, so each config only puts its id
    // in front.
    const std::string specs = R"(,"specs":{"type":5,"category":10,"maxSize":0,"numberOfTopPlayerRecords":)" +
                              std::to_string(topRecords) + R"(,"numberOfRecordsAroundOwner":2}})";
    backend->SeedServerObject("team", Self::TopTeamsConfigKey, std::string(R"({"id":")") + kTeamsBoard + "\"" + specs);
    backend->SeedServerObject("team", Self::TopPlayersConfigKey, std::string(R"({"id":")") + kPlayersBoard + "\"" + specs);
    backend->SeedServerObject("team", "reported_Teams", R"({"bannedUsersIds":[]})");
    backend->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[]})");
    // Runs last because the server takes the boards from the configs stored above.
    Self::EnsureTournaments(*backend);
  }

  TeamTopTeamsLeaderboardManager& Teams() { return Get<TeamTopTeamsLeaderboardManager>(); }
  TeamTopPlayersLeaderboardManager& Players() { return Get<TeamTopPlayersLeaderboardManager>(); }
  live_events::TournamentsData& Boards() { return Get<live_events::TournamentsData>(); }
  storage::TeamData& Stored() { return *run->Prefs().TeamData; }
  // The team data read once, so the ban list does not wait for it.
  void FetchTeamData() {
    Get<TeamStorageManager>().FetchTeamData();
    harness.RunUntil([&] { return Get<TeamStorageManager>().HasFetchedTeamData(); }, 100);
  }

  // Works for either manager. False means that the refresh failed or that no answer came within
  // 300 frames, so a hanging refresh fails the test instead of blocking it.
  template <class Manager>
  bool Refresh(Manager& manager) {
    std::optional<bool> result;
    manager.UpdateTournamentData([&] { result = true; }, [&] { result = false; });
    harness.RunUntil([&] { return result.has_value(); }, 300);
    return result.value_or(false);
  }

  // `count` teams on the top-teams board, scored count, count-1, ...; their ids "team-1" (the best) onwards.
  void FillTeams(int count) {
    // Scores are 1000 - i: "team-1" gets 999 and "team-150" gets 850, so the number in the id is
    // also the place on the board.
    for (int i = 1; i <= count; ++i)
      backend->WriteTournamentRecordAsServer(kTeamsBoard, "team-" + std::to_string(i), "t", 1000 - i, 0,
                                             R"({"teamName":"T)" + std::to_string(i) + R"(","memberCount":3})");
  }

  std::vector<std::string> SetScores() {
    std::lock_guard lock(rpcMutex);
    return setScores;
  }

  std::mutex rpcMutex;
  std::vector<std::string> setScores;
};

// A cached score of 0 means nothing is pending. After a successful report the cache is cleared
// only if it still holds the score that was sent: 41 goes out, 42 is cached meanwhile, and the
// late success must leave 42 for the next refresh. Clearing without that comparison would lose the
// newer level.
TEST_F(TeamLeaderboardTest, ARefreshReportsOnlyAPendingLevelAndClearsOnlyTheLevelItSent) {
  FetchTeamData();
  ASSERT_TRUE(Refresh(Teams()));
  EXPECT_TRUE(SetScores().empty()) << "CachedTeamScore 0 sends no set score";
  EXPECT_TRUE(Teams().IsLeaderboardDataFetched);

  // Only the report is refused; the requests for the board still work, which shows that the two
  // outcomes don't depend on each other.
  run->client->Faults().Refuse("rpc/set score");
  Teams().CacheLevelScore(41);
  ASSERT_TRUE(Refresh(Teams())) << "the board is fetched whatever the report's answer";
  EXPECT_EQ(Stored().CachedTeamScore(), 41) << "a refused report keeps its level";
  run->client->Faults().Clear("rpc/set score");

  // A level-up to 42 while the report of 41 is out: the late success leaves 42 pending.
  setScores.clear();
  backend->RegisterRpc(Self::SetScore, [&](const auto&, const std::string&) {
    // The observer has already recorded the call when this handler runs, so a size of 1 means the
    // first report. The second report finds 2 and caches nothing, which lets the cache reach 0 at
    // the end.
    if (SetScores().size() == 1) Teams().CacheLevelScore(42);
    return std::string(R"({"success":true,"code":""})");
  });
  ASSERT_TRUE(Refresh(Teams()));
  // Gives the report's answer time to arrive, since the refresh succeeds without depending on it.
  Settle();
  ASSERT_EQ(SetScores().size(), 1u);
  EXPECT_EQ(SetScores()[0], R"({"score":41,"level":40})");
  EXPECT_EQ(Stored().CachedTeamScore(), 42);
  ASSERT_TRUE(Refresh(Teams()));
  Settle();
  EXPECT_EQ(SetScores().back(), R"({"score":42,"level":40})");
  EXPECT_EQ(Stored().CachedTeamScore(), 0);
}

TEST_F(TeamLeaderboardTest, ALevelUpDuringARefreshOnlyCachesAndGoesOutWithTheNext) {
  FetchTeamData();
  // The first refresh also joins the board. Doing that beforehand makes the delayed refresh below
  // a plain one that has already passed its reading of the pending score.
  ASSERT_TRUE(Refresh(Teams())) << "joined: the next refresh reports at once, then lists";
  // Without a delay the refresh could end before the level-up, and OnLevelWin would not meet one
  // in progress.
  run->client->Faults().SetLatency(0.1);
  Teams().UpdateTournamentData({}, {});
  ASSERT_TRUE(Teams().IsFetchOperationInProgress());
  Teams().OnLevelWin(43);
  EXPECT_EQ(Stored().CachedTeamScore(), 43);
  harness.RunUntil([&] { return !Teams().IsFetchOperationInProgress(); }, 300);
  // Extra frames after the refresh would reveal a report that was merely started late.
  harness.RunFrames(30);
  EXPECT_TRUE(SetScores().empty()) << "the refresh had read nothing pending";
  run->client->Faults().SetLatency(0);
  ASSERT_TRUE(Refresh(Teams()));
  Settle();
  EXPECT_EQ(SetScores(), std::vector<std::string>{R"({"score":43,"level":40})"});
}

// Twice the board's size is listed, banned and reported teams are removed, and the rest is cut to
// the size. Size 60 with 50 removed: 120 - 50 = 70, cut to 60. Size 40 with 30 removed: 80 - 30 =
// 50, cut to 40. With 70 and 50 removed, 120 - 70 = 50 and 80 - 50 = 30 rows remain, fewer than
// the size, and no further rows are fetched to fill the list.
TEST_F(TeamLeaderboardTest, TheTopListIsListedAtTwiceTheBoardsSizeCleanedOfBannedAndReportedTeamsAndCut) {
  // 150 teams are more than the 120 rows of the largest listing, so the request size, not the
  // number of teams, limits the result.
  FillTeams(150);
  struct Case {
    int size;
    int banned;
    std::size_t kept;
  };
  // Banning the best teams shows how many rows were listed: 120 in two requests for 60, 80 in one for 40.
  for (const Case& c : {Case{60, 50, 60}, Case{40, 30, 40}, Case{60, 70, 50}, Case{40, 50, 30}}) {
    SCOPED_TRACE(::testing::Message() << "size " << c.size << ", banned " << c.banned);
    std::string banned = R"({"bannedUsersIds":["team-2")";
    // The server's list covers "team-2" up to the case's number; "team-1" is removed through the
    // player's own reports instead, so the number counts both sources together.
    for (int i = 3; i <= c.banned; ++i) banned += ",\"team-" + std::to_string(i) + "\"";
    banned += "]}";
    SeedBoards(c.size);
    // Has to follow SeedBoards, which has just written an empty list under the same key.
    backend->SeedServerObject("team", "reported_Teams", banned);
    FetchTeamData();
    Get<TeamStorageManager>().GetTeamGeneralServerData().reportedTeams = {"team-1"};
    auto& handler = Get<TeamTopTeamsTournamentHandler>();
    // Reads the list again for each case; the handler would otherwise still filter with the
    // previous case's teams.
    async::Forget(handler.GetBannedUsers());
    Settle();
    // Forgetting the board's id makes the refresh look the board up again and so pick up the size
    // seeded for this case.
    Boards().TeamTopTeamsTournamentId.clear();
    ASSERT_TRUE(Refresh(Teams()));
    const auto& top = Boards().TeamTopTeamsLeaderboardTopPlayerRecords;
    EXPECT_EQ(top.size(), c.kept);
    for (const Line& line : top) {
      EXPECT_NE(line.Id, "team-1") << "the player's reported team";
      EXPECT_NE(line.Id, "team-2") << "a team of reported_Teams";
    }
    ASSERT_FALSE(top.empty());
    // The best remaining team follows the last removed one: with 50 removed it is "team-51", shown
    // in place 1 and not 51.
    EXPECT_EQ(top.front().Id, "team-" + std::to_string(c.banned + 1));
    EXPECT_EQ(top.front().Ranking, 1) << "the places close up";
  }
}

TEST_F(TeamLeaderboardTest, TheBanListWaitsForTheTeamDataUpToAMinute) {
  // The reported team lies in the player's own stored data, so the handler can learn of it only
  // through the team data fetch.
  backend->WriteStorageObjects(player.AuthToken,
                               {{"team", "general_data", TeamStorageManager::ToText({0, {}, {"team-7"}}), "", 1, 1}});
  auto& handler = Get<TeamTopTeamsTournamentHandler>();
  bool read = false;
  async::Forget(handler.GetBannedUsers([&] { read = true; }));
  // 45 seconds stay inside the one-minute limit, so the wait can end only because of the fetch
  // started next.
  harness.RunFor(45);
  EXPECT_FALSE(read) << "still waiting for the team data";
  Get<TeamStorageManager>().FetchTeamData();
  harness.RunUntil([&] { return read; }, 100);
  ASSERT_TRUE(read);
  EXPECT_TRUE(handler.Banned().Contains("team-7")) << "the team data arrived after 45 s";

  handler.SetBannedUsers({});
  auto& fresh = Get<TeamTopPlayersTournamentHandler>();  // another board's list does not wait
  bool playersRead = false;
  async::Forget(fresh.GetBannedUsers([&] { playersRead = true; }));
  Settle();
  EXPECT_TRUE(playersRead);
}

TEST_F(TeamLeaderboardTest, WithoutTeamDataTheBanListGoesOnAfterAMinute) {
  auto& handler = Get<TeamTopTeamsTournamentHandler>();
  bool read = false;
  async::Forget(handler.GetBannedUsers([&] { read = true; }));
  // 59 and then 61 seconds enclose the limit: still waiting before the minute, finished after it.
  harness.RunFor(59);
  EXPECT_FALSE(read);
  harness.RunFor(2);
  EXPECT_TRUE(read);
  // The list counts as read even though the team data never came, so a missing answer can't hold
  // the board back for good.
  EXPECT_TRUE(handler.IsBannedUsersRead());
}

// With size 1 the top list asks for 2 rows and keeps 1. The player starts with 10 points under
// five others at 95 to 99, so the player's own record must come from the rows around the owner.
// Later the player's score and the ban list change to move the ban flag both ways.
TEST_F(TeamLeaderboardTest, ThePlayersBoardIsJoinedWithTheLevelAndFollowsThePlayersBan) {
  EXPECT_EQ(Players().GetTopPlayersTournamentRequestPayload(), R"({"level":40})");
  SeedBoards(1);
  // Five players above the player: the top list (2 rows) leaves the player out; the around list holds them.
  for (int i = 1; i <= 5; ++i)
    backend->WriteTournamentRecordAsServer(kPlayersBoard, "p" + std::to_string(i), "p", 100 - i, 0,
                                           i == 1 ? R"({"level":"high"})" : R"({"displayName":"P","level":3})");
  backend->WriteTournamentRecordAsServer(kPlayersBoard, player.UserId, "nima", 10, 0, R"({"displayName":"Nima"})");
  ASSERT_TRUE(Refresh(Players()));
  EXPECT_TRUE(Players().IsLeaderboardDataFetched);
  const auto members = backend->TournamentsWithPrefixAsServer(kPlayersBoard);
  ASSERT_EQ(members.size(), 1u);
  // Six records were written as the server, yet the size is 1: only the player's join counts.
  EXPECT_EQ(members[0].Size, 1) << "the player joined the board";
  ASSERT_EQ(Boards().TeamTopPlayersLeaderboardTopPlayerRecords.size(), 1u);
  const Line& first = Boards().TeamTopPlayersLeaderboardTopPlayerRecords[0];
  EXPECT_EQ(first.Id, "p1") << "kept although its metadata does not read";
  const auto metaData = Players().GetTeamTopPlayersLeaderboardMetaData(first.Metadata);
  EXPECT_EQ(metaData.level, 0);
  EXPECT_TRUE(metaData.displayName.empty());
  ASSERT_TRUE(Boards().TeamTopPlayersLeaderboardUserRecord.has_value()) << "from the around list";
  EXPECT_EQ(Boards().TeamTopPlayersLeaderboardUserRecord->Id, player.UserId);
  EXPECT_FALSE(Stored().IsPlayerBanned());

  // The player high on the board and banned: the flag is up, and down again once the row is not listed.
  backend->WriteTournamentRecordAsServer(kPlayersBoard, player.UserId, "nima", 500, 0, "{}");
  backend->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[")" + player.UserId + R"("]})");
  auto& handler = Get<TeamTopPlayersTournamentHandler>();
  async::Forget(handler.GetBannedUsers());
  Settle();
  ASSERT_TRUE(Refresh(Players()));
  EXPECT_TRUE(Stored().IsPlayerBanned());
  for (const Line& line : Boards().TeamTopPlayersLeaderboardTopPlayerRecords) EXPECT_NE(line.Id, player.UserId);
  backend->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":["p1"]})");
  async::Forget(handler.GetBannedUsers());
  Settle();
  // "p8" and "p9" get 908 and 909 points and fill both listed rows, which pushes the player's 500
  // out of the top list.
  for (int i = 6; i <= 9; ++i)
    backend->WriteTournamentRecordAsServer(kPlayersBoard, "p" + std::to_string(i), "p", 900 + i, 0, "{}");
  ASSERT_TRUE(Refresh(Players()));
  EXPECT_FALSE(Stored().IsPlayerBanned()) << "the player's row is not among the listed top records";
}

// Two members report and the team's record holds the sum of their last levels: 41 + 12 = 53. The
// later report of 30 is accepted without an error but changes neither the player's 41 nor the
// team's 53.
TEST_F(TeamLeaderboardTest, SetScoreWritesBothBoardsForTheCallerAndTheBoardsRefuseTheClientsOwnRecords) {
  backend::GroupCreate create;
  create.Name = "Maple";
  create.Open = true;
  create.AvatarUrl = "4";
  const backend::Session lead = NewUser("device-lead");
  const backend::Group team = backend->CreateGroupAsServer(lead.UserId, create, "{}");
  backend->SetGroupMemberAsServer(team.Id, player.UserId, backend::GroupMemberState::Member);
  auto setScore = [&](const backend::Session& who, const std::string& body) {
    return json::GetString(*json::Parse(backend->Rpc(who.AuthToken, Self::SetScore, body).Payload), "code");
  };
  // A score of 0 and a score sent as text are both answered with code 1 and leave no record
  // behind.
  EXPECT_EQ(setScore(player, R"({"score":0,"level":40})"), "1");
  EXPECT_EQ(setScore(player, R"({"score":"41","level":40})"), "1");
  EXPECT_EQ(setScore(player, R"({"score":41,"level":40})"), "");
  EXPECT_EQ(setScore(lead, R"({"score":12,"level":11})"), "");
  EXPECT_EQ(setScore(player, R"({"score":30,"level":40})"), "") << "a lower level is no error";
  const auto teams = backend->ListTournamentRecords(player.AuthToken, kTeamsBoard, {}, 10, "");
  ASSERT_EQ(teams.Records.size(), 1u);
  EXPECT_EQ(teams.Records[0].OwnerId, team.Id);
  EXPECT_EQ(teams.Records[0].Score, 53) << "the sum of its members' last levels, never lowered";
  const auto teamMeta = *json::Parse(teams.Records[0].Metadata);
  EXPECT_EQ(json::GetString(teamMeta, "teamName"), "Maple");
  // The leader and the player, counted by the server, not taken from the request.
  EXPECT_EQ(json::GetInt64(teamMeta, "memberCount"), 2);
  const auto players = backend->ListTournamentRecords(player.AuthToken, kPlayersBoard, {}, 10, "");
  ASSERT_EQ(players.Records.size(), 2u);
  EXPECT_EQ(players.Records[0].OwnerId, player.UserId);
  EXPECT_EQ(players.Records[0].Score, 41);
  EXPECT_EQ(json::GetString(*json::Parse(players.Records[0].Metadata), "teamId"), team.Id);

  for (const char* board : {kTeamsBoard, kPlayersBoard}) {
    // The join comes first so that the refused write can't be explained by a player who is not on
    // the board.
    backend->JoinTournament(player.AuthToken, board);
    EXPECT_THROW(backend->WriteTournamentRecord(player.AuthToken, board, 5000, 0, "{}"), backend::ApiResponseException)
        << board;
  }
}

// Filtering happens while the metadata is read, so the stored row keeps the original name. A bad
// word gets one star per letter, in either case: "Dog" becomes "***". "dogs" stays, because only a
// whole word matches.
TEST_F(TeamLeaderboardTest, NamesFromARowsMetadataAreShownWithTheirBadWordsStarred) {
  // The fixture's filter knows the bad word "dog".
  EXPECT_EQ(Teams().GetTeamTopTeamsLeaderboardMetaData(R"({"teamName":"dog team"})").teamName, "*** team");
  const auto player = Players().GetTeamTopPlayersLeaderboardMetaData(R"({"displayName":"Dog","teamName":"dog pack"})");
  EXPECT_EQ(player.displayName, "***");
  EXPECT_EQ(player.teamName, "*** pack") << "the player's team name is shown on the row too";
  EXPECT_EQ(Players().GetTeamTopPlayersLeaderboardMetaData(R"({"displayName":"dogs"})").displayName, "dogs")
      << "whole words only";
}

}  // namespace
}  // namespace tilvane::teams
