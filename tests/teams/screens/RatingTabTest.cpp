// The team panel's rating page over the application's leaderboards: the retry when a board is not fetched,
// the rows of both lists with their places and own-row looks, taps, and a report from the details.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "TeamScreensFixture.h"
#include "app/services/LogHelper.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamTopTeamsTournamentHandler.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/RatingTabManager.h"
#include "teams/screens/RatingTeamEntityController.h"
#include "teams/screens/RatingUserEntityController.h"
#include "teams/screens/TeamPanelScope.h"
#include "teams/state/TeamConfig.h"

namespace tilvane::teams {
namespace {

using Line = live_events::LeaderboardUserData;

// Builds a record whose metadata is JSON text: TeamLine("B", 80, 5) gives teamName "B",
// memberCount 5 as a bare number and teamId "B". The id is put in without escaping, so it must
// hold no quotes or backslashes. Ranking is 1 in each record, so the places the tests expect
// cannot come from that field.
Line TeamLine(const std::string& id, int score, int members) {
  return Line{.UserName = id, .Ranking = 1, .MedalAmount = std::to_string(score),
              .Metadata = R"({"teamName":")" + id + R"(","teamAvatarId":"2","memberCount":)" + std::to_string(members) +
                          R"(,"teamId":")" + id + R"("})",
              .Id = id};
}

// The score doubles as the level. A player without a team gets empty texts for the team's name,
// avatar and id, and the fields themselves stay present.
Line PlayerLine(const std::string& name, const std::string& team, int score) {
  return Line{.UserName = name, .Ranking = 1, .MedalAmount = std::to_string(score),
              .Metadata = R"({"displayName":")" + name + R"(","level":)" + std::to_string(score) +
                          R"(,"teamName":")" + team + R"(","teamAvatarId":")" + (team.empty() ? "" : "2") +
                          R"(","teamId":")" + team + R"("})",
              .Id = name};
}

class RatingTabTest : public testing::TeamScreensTest {
 protected:
  void Open(bool fetched) { Open(fetched, fetched); }
  // Puts the boards into a known state and then enters the rating tab. The flags and records have
  // to be in place before the state change, because the page looks at them as it is entered.
  void Open(bool teamsFetched, bool playersFetched) {
    // The ban list belongs to the application and a report adds to it, so it is emptied here; a
    // banned "B" would otherwise be missing from the lists.
    App<TeamTopTeamsTournamentHandler>().SetBannedUsers({});
    OpenPanelAsMember(testing::MakeTeam("t1", "Oak"));
    TakeMessages();
    // The game refreshes both boards as it starts: that is over before the page looks at them.
    auto& teamsBoard = App<TeamTopTeamsLeaderboardManager>();
    auto& playersBoard = App<TeamTopPlayersLeaderboardManager>();
    // A refresh still running could finish later and overwrite the flags and records set below.
    harness.RunUntil([&] { return !teamsBoard.IsFetchOperationInProgress() && !playersBoard.IsFetchOperationInProgress(); }, 600);
    teamsBoard.IsLeaderboardDataFetched = teamsFetched;
    playersBoard.IsLeaderboardDataFetched = playersFetched;
    auto& boards = App<live_events::TournamentsData>();
    // The records are in falling score order, which puts the own team, t1, in third place.
    boards.TeamTopTeamsLeaderboardTopPlayerRecords = {TeamLine("A", 90, 20), TeamLine("B", 80, 5),
                                                      TeamLine("t1", 70, 12), TeamLine("D", 60, 3)};
    boards.TeamTopPlayersLeaderboardTopPlayerRecords = {PlayerLine("ana", "B", 50), PlayerLine("solo", "", 45),
                                                        PlayerLine("bo", "B", 40)};
    Scope().StateMachine().ChangeState(TeamTab::Rating);
    harness.RunFrames(3);
  }
  RatingTabManager& Manager() { return *Scope().Rating(); }
  RatingTabController& Page() { return *Panel()->gameObject().GetComponentInChildren<RatingTabController>(true); }
  // The two lists have different row components, hence the template. Rows being destroyed are
  // skipped, so a rebuilt list is not counted together with its old rows.
  template <class Row>
  std::vector<Row*> RowsIn(engine::Transform& container) {
    std::vector<Row*> rows;
    for (int i = 0; i < container.ChildCount(); ++i)
      if (!container.GetChild(i)->gameObject().IsDestroying())
        rows.push_back(container.GetChild(i)->gameObject().GetComponent<Row>());
    return rows;
  }
};

TEST_F(RatingTabTest, ABoardNotFetchedShowsTheErrorAndGoesBackToThePreviousTab) {
  std::vector<std::string> lines;
  // SetSink hands back the sink it replaces. The new one copies each line into a string, since the
  // view need not outlast the call.
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view line) { lines.emplace_back(line); });
  Open(false);
  // Restored before the checks, so that no later log line reaches a handler that refers to the
  // local vector.
  app::LogHelper::SetSink(previous);
  EXPECT_NE(std::find(lines.begin(), lines.end(), RatingTabManager::NotFetchedLog), lines.end());
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamFetchLeaderboardFailed"});
  // The cast gives null when the current state is not the rating state.
  EXPECT_EQ(dynamic_cast<RatingState*>(Scope().StateMachine().CurrentState()), nullptr) << "back on the previous tab";
  EXPECT_TRUE(Manager().TeamModels().empty());
}

// Which board is not fetched yet: the teams', the players', or both. Either way both boards are fetched again.
class RatingTabRefreshTest : public RatingTabTest, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(RatingTabRefreshTest, ABoardNotFetchedFetchesBothBoardsAgain) {
  const auto [teamsFetched, playersFetched] = GetParam();
  Open(teamsFetched, playersFetched);
  auto& teamsBoard = App<TeamTopTeamsLeaderboardManager>();
  auto& playersBoard = App<TeamTopPlayersLeaderboardManager>();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamFetchLeaderboardFailed"});
  // In two of the three cases one flag is true from the start, so the flags alone would not show
  // that its board was fetched again. The emptied records checked below do, as Open had filled
  // both lists.
  ASSERT_TRUE(harness.RunUntil([&] { return teamsBoard.IsLeaderboardDataFetched && playersBoard.IsLeaderboardDataFetched &&
                                            !teamsBoard.IsFetchOperationInProgress() &&
                                            !playersBoard.IsFetchOperationInProgress(); }, 600));
  const auto& boards = App<live_events::TournamentsData>();
  EXPECT_TRUE(boards.TeamTopTeamsLeaderboardTopPlayerRecords.empty()) << "the old team rows are replaced by the server's";
  EXPECT_TRUE(boards.TeamTopPlayersLeaderboardTopPlayerRecords.empty()) << "the old player rows too";
}

// The pair with both boards fetched is left out, since nothing would be fetched again then.
INSTANTIATE_TEST_SUITE_P(WhichBoard, RatingTabRefreshTest,
                         ::testing::Values(std::pair{false, true}, std::pair{true, false}, std::pair{false, false}));

TEST_F(RatingTabTest, TheOwnTeamAtPlaceThreeShowsTheOrangeMarkAndTheBlueBackgrounds) {
  Open(true);
  auto teams = RowsIn<RatingTeamEntityController>(Page().GetTeamsRatingContainer());
  ASSERT_EQ(teams.size(), 4u);
  // Index 2 is t1 with score 70, the team the panel was opened with. Third place gives the orange
  // mark, and that mark takes precedence over the you mark; the own team is still recognisable by
  // its blue backgrounds.
  RatingTeamEntityController& own = *teams[2];
  EXPECT_TRUE(own.Model().IsSelfTeam);
  EXPECT_TRUE(own.orangeRank->ActiveSelf());
  EXPECT_FALSE(own.youRank->ActiveSelf());
  EXPECT_EQ(own.recordBackground->sprite, RatingTeamEntityController::BlueBackground);
  EXPECT_EQ(own.memberCountBackground->sprite, RatingTeamEntityController::BlueBackgroundBox);
  EXPECT_EQ(own.teamMembersCountText->GetText(), "12/" + std::to_string(App<TeamConfig>().MaxTeamMemberCount()));
  EXPECT_TRUE(teams[3]->normalRank->ActiveSelf());
  EXPECT_TRUE(Page().teamsRoot->ActiveSelf()) << "the teams list first";
  EXPECT_FALSE(Page().playersRoot->ActiveSelf());
}

TEST_F(RatingTabTest, APlayerRowWithoutATeamDoesNothingAndAFailedTeamFetchSaysSo) {
  Open(true);
  Page().OnPlayersButtonClicked();
  harness.RunFrames(2);
  // The rows are ana, solo and bo, in record order; solo is the player without a team.
  auto players = RowsIn<RatingUserEntityController>(Page().GetPlayersRatingContainer());
  ASSERT_EQ(players.size(), 3u);
  EXPECT_FALSE(players[1]->teamName->gameObject().ActiveSelf()) << "no team: no team name";
  players[1]->ButtonPressed.Invoke();
  harness.RunFrames(2);
  EXPECT_TRUE(TakeMessages().empty());
  // Ana belongs to team B, so this press does start a fetch of the team's details, which fails
  // here and gives the message. The same press on solo gave none.
  players[0]->ButtonPressed.Invoke();
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamFetchDetailsFailed"});
}

TEST_F(RatingTabTest, AReportRemovesTheTeamFromBothListsClosesUpThePlacesAndKeepsTheShownList) {
  Open(true);
  // Teams is the list shown first, so the test switches to players before the report; a rebuild
  // that fell back to the first list would be noticed.
  Page().OnPlayersButtonClicked();
  ASSERT_TRUE(Page().playersRoot->ActiveSelf());
  // Calls the manager directly, as after a confirmed report. Removing B from A, B, t1, D moves t1
  // from place 3 to 2.
  Manager().OnTeamReported("B");
  harness.RunFrames(2);
  auto teams = RowsIn<RatingTeamEntityController>(Page().GetTeamsRatingContainer());
  ASSERT_EQ(teams.size(), 3u);
  EXPECT_EQ(teams[1]->Model().TeamID, "t1");
  EXPECT_EQ(teams[1]->Rank(), 2) << "the places close up";
  // Ana and bo are both in B, so of the three players solo alone may remain.
  for (const PlayerRatingEntityModel& model : Manager().PlayerModels()) EXPECT_NE(model.TeamId, "B");
  EXPECT_TRUE(Page().playersRoot->ActiveSelf()) << "the shown list stays";
  EXPECT_TRUE(App<TeamTopTeamsTournamentHandler>().Banned().Contains("B"));
}

}  // namespace
}  // namespace tilvane::teams
