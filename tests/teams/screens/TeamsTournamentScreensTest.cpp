// The teams tournament's standings popup and HUD button in a map scene: which rows the teams tab makes and
// how it numbers them, the own team's local crowns, the tabs, the bubbles, and the button's visibility, rank
// and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "TeamScreensFixture.h"
#include "app/services/LogHelper.h"
#include "app/text/StringDatabase.h"
#include "platform/gui/Text.h"
#include "storage/TeamData.h"
#include "teams/TeamsTournamentData.h"
#include "teams/screens/ITeamsTournamentPopups.h"
#include "teams/screens/TeamsTournamentActivationPopupController.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/screens/TeamsTournamentHUDButtonController.h"
#include "teams/screens/TeamsTournamentJoinPopupController.h"
#include "teams/screens/TeamsTournamentMainPopupController.h"
#include "teams/screens/UserEntityController.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/TimerController.h"

namespace tilvane::teams {
namespace {

using Record = live_events::LeaderboardUserData;

// Builds a row whose id, user name, team name and team id are all the same text, so a test can
// follow a team by one name: TeamRecord("A", 1, 50) has MedalAmount "50" and teamId "A" in its
// metadata. The id goes into the JSON unescaped, so it must not hold quotes or backslashes.
Record TeamRecord(const std::string& id, int rank, int crowns, bool own = false) {
  return Record{.IsOwnerRecord = own,
                .UserName = id,
                .Ranking = rank,
                .MedalAmount = std::to_string(crowns),
                .Metadata = R"({"teamAvatar":"1","teamName":")" + id + R"(","teamId":")" + id + R"("})",
                .Id = id};
}

struct RowSeen {
  std::string team;
  int rank;
  int crowns;
  bool operator==(const RowSeen&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints a row in a failure as Own#5(15)
// instead of as raw bytes.
void PrintTo(const RowSeen& row, std::ostream* out) { *out << row.team << "#" << row.rank << "(" << row.crowns << ")"; }

// Starts connected, in a running scene and with the tournament active; each test then fills in the
// data before it opens a popup. The limits are 5 top teams and 3 around the own one, so TopFive
// fills the top list exactly.
class TeamsTournamentScreensTest : public testing::TeamScreensTest {
 protected:
  TeamsTournamentScreensTest() {
    Connect(true);
    StartScene();
    Data().TeamsTournamentSpecs.topRecords = 5;
    Data().TeamsTournamentSpecs.recordsAroundOwner = 3;
    tournament->liveEventClientData.isActive = true;
  }
  TeamsTournamentData& Data() { return App<TeamsTournamentData>(); }
  // The popup has to find its data when it opens, so Data() and the tournament's flags are set
  // before this call. The two frames let it build its rows before a test counts them.
  TeamsTournamentMainPopupController& OpenPopup() {
    auto* popup = Scene<TeamsTournamentMainPopupController::Factory>().Create();
    harness.RunFrames(2);
    return *popup;
  }
  static std::vector<RowSeen> Rows(const std::vector<TeamTeamsTournamentRecordController*>& rows) {
    std::vector<RowSeen> seen;
    for (const auto* row : rows) seen.push_back({row->Model().TeamId, row->Model().Rank, row->Model().Crowns});
    return seen;
  }
  static bool SectionShown(const TeamsTournamentMainPopupController& popup) {
    return popup.teamsAroundOwnerContainer->Parent()->gameObject().ActiveSelf();
  }
  // Crowns fall in steps of ten to E's 10, the mark an own team has to beat to enter the top list.
  // No record here is the own team's.
  void TopFive() {
    Data().TopTeamsRecord = {TeamRecord("A", 1, 50), TeamRecord("B", 2, 40), TeamRecord("C", 3, 30),
                             TeamRecord("D", 4, 20), TeamRecord("E", 5, 10)};
  }
};

// Own has 15 crowns, more than E's 10 and fewer than D's 20, so it takes E's place and its rank
// becomes 5 in place of 9. H also has more crowns than E, with 12, yet gets no row: only the own
// team moves up.
TEST_F(TeamsTournamentScreensTest, AnOwnTeamAboveTheWeakestTopTeamReplacesItAndTheListsMergeIntoOne) {
  TopFive();
  Data().TeamsAroundMyTeamRecords = {TeamRecord("H", 8, 12), TeamRecord("Own", 9, 15, true), TeamRecord("J", 10, 5)};
  Data().SelfTeamScore = 15;
  auto& popup = OpenPopup();
  EXPECT_EQ(Rows(popup.TopTeamRows()), (std::vector<RowSeen>{{"A", 1, 50}, {"B", 2, 40}, {"C", 3, 30}, {"D", 4, 20},
                                                             {"Own", 5, 15}}));
  EXPECT_TRUE(popup.AroundOwnerRows().empty());
  EXPECT_FALSE(SectionShown(popup));
  EXPECT_EQ(Data().SelfTeamRecord()->Ranking, 5) << "the rank is written into the standings";
}

// Own has 4 crowns against E's 10 and stays below. The records arrive out of order: numbering
// begins at the first entry's rank, so without the sort it would begin at 30. Sorted, it begins at
// 29 and gives 29, 30 and 31.
TEST_F(TeamsTournamentScreensTest, AnOwnTeamFarBelowGetsItsOwnSectionNumberedFromItsFirstRank) {
  TopFive();
  Data().TeamsAroundMyTeamRecords = {TeamRecord("Own", 30, 4, true), TeamRecord("AC", 29, 6), TeamRecord("AE", 31, 3),
                                     TeamRecord("Gone", 32, -1)};
  Data().SelfTeamScore = 4;
  auto& popup = OpenPopup();
  EXPECT_EQ(Rows(popup.TopTeamRows()),
            (std::vector<RowSeen>{{"A", 1, 50}, {"B", 2, 40}, {"C", 3, 30}, {"D", 4, 20}, {"E", 5, 10}}));
  EXPECT_EQ(Rows(popup.AroundOwnerRows()), (std::vector<RowSeen>{{"AC", 29, 6}, {"Own", 30, 4}, {"AE", 31, 3}}))
      << "sorted, renumbered from the first entry's rank after sorting; the team with -1 crowns has no row";
  EXPECT_TRUE(SectionShown(popup));
}

// The local and the fetched numbers differ, so the row shows which was used: the team has 6 local
// and 4 fetched, the player 5 and 3. The active pass expects 6 and 5, the post-active one 4 and 3.
TEST_F(TeamsTournamentScreensTest, OwnRowsShowUnsentCrownsWhileActiveAndTheFetchedOnesAfterwards) {
  TopFive();
  for (const bool postActive : {false, true}) {
    // Filled again in each pass, because an opened popup writes into the standings.
    Data().TeamsAroundMyTeamRecords = {TeamRecord("Own", 30, 4, true)};
    Data().PlayersRecords = {Record{.IsOwnerRecord = true, .Ranking = 1, .MedalAmount = "3"}};
    Data().SelfTeamScore = 6;
    Data().SelfPlayerScore = 5;
    tournament->liveEventClientData.isActive = !postActive;
    tournament->liveEventClientData.isPostActive = postActive;
    auto& popup = OpenPopup();
    ASSERT_EQ(popup.AroundOwnerRows().size(), 1u);
    EXPECT_EQ(popup.AroundOwnerRows()[0]->Model().Crowns, postActive ? 4 : 6) << "post-active " << postActive;
    ASSERT_FALSE(popup.PlayerRows().empty());
    EXPECT_EQ(popup.PlayerRows()[0]->Model().Crowns, postActive ? 3 : 5) << "post-active " << postActive;
    EXPECT_EQ(popup.eventFinishedObject->ActiveSelf(), postActive);
    EXPECT_EQ(popup.timerController->gameObject().ActiveSelf(), !postActive);
    engine::Destroy(popup.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(TeamsTournamentScreensTest, AnOwnRowInSightIsNotPinnedOnEitherTab) {
  TopFive();
  // C, third of five, becomes the own team, so the own row is among the top ones.
  Data().TopTeamsRecord[2].IsOwnerRecord = true;
  for (int rank = 1; rank <= 5; ++rank)
    Data().PlayersRecords.push_back(Record{.IsOwnerRecord = rank == 3,
                                           .UserName = "p" + std::to_string(rank),
                                           .Ranking = rank,
                                           .MedalAmount = std::to_string(20 - rank),
                                           .Metadata = R"({"displayName":"P"})",
                                           .Id = "p" + std::to_string(rank)});
  auto& popup = OpenPopup();
  // The state depends on where the rows lie, so it is read only after frames in which they are
  // laid out.
  harness.RunFrames(3);
  EXPECT_EQ(popup.teamsStickyScrollView->State(), ui::OwnerRecordPositionState::Inside);
  popup.ChangeTabs(TeamTournamentsTab::Players);
  harness.RunFrames(3);
  EXPECT_EQ(popup.playersStickyScrollView->State(), ui::OwnerRecordPositionState::Inside)
      << "a tab opened later places its pinned copies once laid out";
}

TEST_F(TeamsTournamentScreensTest, TabsSwitchTheirViewsAndAnUnknownTabIsAnError) {
  TopFive();
  auto& popup = OpenPopup();
  EXPECT_TRUE(popup.teamsTab->ActiveSelf());
  EXPECT_FALSE(popup.playersTab->ActiveSelf());
  Press(popup.playersTabButton);
  EXPECT_TRUE(popup.playersTab->ActiveSelf());
  EXPECT_FALSE(popup.teamsTab->ActiveSelf());
  // Caught by hand and not with EXPECT_THROW, because the text is checked too: the standard
  // containers also throw std::out_of_range, and the word "tab" tells this error from theirs.
  try {
    popup.ChangeTabs(TeamTournamentsTab::None);
    FAIL() << "None is no tab";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("tab"), std::string::npos);
  }
}

TEST_F(TeamsTournamentScreensTest, ATeamBubbleClosesOnTheNextPressAndABadAvatarKeepsTheBadge) {
  Data().TopTeamsRecord = {TeamRecord("A", 1, 50)};
  // "x1" does not parse as an integer, while the rest of the metadata stays valid, so the row is
  // still expected.
  Data().TopTeamsRecord[0].Metadata = R"({"teamAvatar":"x1","teamName":"A","teamId":"A"})";
  std::vector<std::string> lines;
  // The sink writes into the local lines, so it must be taken out again before lines goes out of
  // scope. Putting previous back right after the popup opens also keeps later log lines out of the
  // check.
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto& popup = OpenPopup();
  app::LogHelper::SetSink(previous);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "the id of the avatar was probably not an integer!"), lines.end());
  ASSERT_EQ(popup.TopTeamRows().size(), 1u);
  TeamTeamsTournamentRecordController& row = *popup.TopTeamRows()[0];
  popup.OnPointerDown();
  row.OnCoinsButtonClicked();
  EXPECT_TRUE(row.bubbleObject->ActiveSelf());
  // The pointer handler comes on together with the bubble; the press it receives closes the bubble
  // and switches it off again.
  EXPECT_TRUE(popup.pointerHandler->ActiveSelf());
  popup.OnPointerHandlerPressed();
  EXPECT_FALSE(row.bubbleObject->ActiveSelf());
  EXPECT_FALSE(popup.pointerHandler->ActiveSelf());
}

TEST_F(TeamsTournamentScreensTest, TheActivationPopupTellsAPlayerWithoutATeamAndSendsNothing) {
  App<TeamGeneralData>().SetIsInTeam(false);
  auto* popup = Scene<TeamsTournamentActivationPopupController::Factory>().Create();
  harness.RunFrames(2);
  // Drops whatever was shown on opening, so the check below sees only what the button caused.
  TakeMessages();
  popup->OnMainButtonClicked();
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamsTournamentJoinErrorNotInAnyTeam"});
  EXPECT_FALSE(tournament->IsFetchOperationInProgress()) << "no refresh, no request";
}

// The join popup's random search: a random team, then its members, then the details over the map.
class TeamsTournamentJoinPopupTest : public TeamsTournamentScreensTest {
 protected:
  // Runs 40 frames so that the popup has finished opening, then throws away the messages shown
  // until now. The caller's first TakeMessages therefore starts from zero.
  TeamsTournamentJoinPopupController& OpenJoinPopup() {
    auto* popup = Scene<TeamsTournamentJoinPopupController::Factory>().Create();
    harness.RunFrames(40);
    TakeMessages();
    return *popup;
  }
  // The leader's id is what marks a member as the admin, so a member list needs someone with the
  // id "lead" for an admin row to appear.
  static Team Leafy() {
    Team team = testing::MakeTeam("t7", "Leafy");
    team.leader = User{.userId = "lead"};
    return team;
  }
};

// Follows the whole chain, with each answer given by hand: the random team leads to the request
// for its members, the members to the details, and the join to the panel. The requests are checked
// with ASSERT before they are answered, since the callback of a request not sent is empty.
TEST_F(TeamsTournamentJoinPopupTest, ARandomTeamsDetailsListItsMembersByLevelAndItsJoinOpensThePanel) {
  TeamsTournamentJoinPopupController& popup = OpenJoinPopup();
  Press(popup.randomSearchButton);
  harness.RunFrames(2);
  ASSERT_EQ(random.calls, 1);
  random.onSuccess(Leafy());
  harness.RunFrames(2);
  ASSERT_EQ(members.teams, std::vector<std::string>{"t7"});
  // The order given is 10, 9, 25, 0 and the order expected 25, 10, 9, "-". Compared as text, "9"
  // would come before "25" and "10", so the result shows that the sort goes by number; level 0 is
  // shown as "-".
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{
      testing::Member("u1", "a", "Ana", 10), testing::Member("u2", "b", "Bo", 9), testing::Member("lead", "c", "Cy", 25), testing::Member("u4", "d", "Dee", 0)}});
  harness.RunFrames(40);
  std::vector<std::string> levels;
  for (const UserEntityController* row : Live<UserEntityController>()) levels.push_back(row->Model().Level);
  EXPECT_EQ(levels, (std::vector<std::string>{"25", "10", "9", "-"})) << "by the number, highest first, \"-\" last";
  auto details = Live<TeamDetailsPopUpController>();
  ASSERT_EQ(details.size(), 1u);
  EXPECT_EQ(details[0]->Model().AdminID, "lead");
  EXPECT_EQ(details[0]->Model().MinLevel, "10");
  EXPECT_FALSE(details[0]->Model().IsJoinButtonNotActive);
  EXPECT_TRUE(Live<UserEntityController>()[0]->Model().IsAdmin);
  EXPECT_TRUE(Live<TeamsTournamentJoinPopupController>().empty()) << "the join popup closes once the details are open";

  Press(details[0]->joinButton);
  harness.RunFrames(2);
  ASSERT_EQ(join.sent, std::vector<std::string>{"t7"});
  join.onSuccess(TeamDataResponse{Leafy()});
  harness.RunFrames(40);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupJoined"});
  EXPECT_TRUE(Live<TeamDetailsPopUpController>().empty());
  EXPECT_EQ(popups.panels, 1) << "the team panel opens after the join";
}

// The first pass fails at the random team and the second at its members. Both give the same
// message; the number of member requests, 0 or 1, shows how far each got.
TEST_F(TeamsTournamentJoinPopupTest, AMissingRandomTeamOrMemberListTellsThePlayerAndOpensNothing) {
  for (const bool teamFails : {true, false}) {
    // The list belongs to the fixture and goes on growing, so it is emptied to count this pass
    // alone.
    members.teams.clear();
    TeamsTournamentJoinPopupController& popup = OpenJoinPopup();
    Press(popup.randomSearchButton);
    harness.RunFrames(2);
    if (teamFails) {
      random.onFailure();
    } else {
      random.onSuccess(Leafy());
      harness.RunFrames(2);
      members.onFailure(GetTeamMembersErrorRespone::GeneralError);
    }
    harness.RunFrames(40);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamFetchMembersFailed"}) << teamFails;
    EXPECT_EQ(members.teams.size(), teamFails ? 0u : 1u) << teamFails;
    EXPECT_TRUE(Live<TeamDetailsPopUpController>().empty()) << teamFails;
    EXPECT_FALSE(Live<TeamsTournamentJoinPopupController>().empty()) << "the join popup stays: " << teamFails;
    // The popup has stayed open, so it is closed here; otherwise the second pass would start with
    // two.
    popup.ClosePopup();
    harness.RunFrames(60);
  }
}

TEST_F(TeamsTournamentJoinPopupTest, ARefusedJoinClosesTheDetailsQuietlyAndAReportAsksFirst) {
  TeamsTournamentJoinPopupController& popup = OpenJoinPopup();
  Press(popup.randomSearchButton);
  harness.RunFrames(2);
  random.onSuccess(Leafy());
  harness.RunFrames(2);
  // An empty member list is a success like any other and still opens the details.
  members.onSuccess(TeamMembersResponseDTO{});
  harness.RunFrames(40);
  auto details = Live<TeamDetailsPopUpController>();
  ASSERT_EQ(details.size(), 1u);
  Press(details[0]->reportButton);
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamReportConfirmation"});
  EXPECT_TRUE(report.reported.empty()) << "nothing is reported before the yes";
  AnswerConfirmation(true);
  ASSERT_EQ(report.reported, std::vector<std::string>{"t7"});
  report.onFailure(ReportTeamErrorResponse::GeneralError);
  harness.RunFrames(40);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamReportTeamFailed"});
  // An assertion that stops the test, because the pointer in details is used again below and is
  // valid only while the popup lives.
  ASSERT_FALSE(Live<TeamDetailsPopUpController>().empty()) << "a refused report keeps the details";
  Press(details[0]->joinButton);
  harness.RunFrames(2);
  join.onFailure(JoinTeamErrorResponse::GeneralError);
  harness.RunFrames(40);
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_TRUE(Live<TeamDetailsPopUpController>().empty());
  EXPECT_EQ(popups.panels, 0);
}

// The HUD button on a fresh object of the scene, with the map's popup queue recorded.
struct RecordingTournamentPopups final : ITeamsTournamentPopups {
  void ShowMainPopup() override { shown.push_back("main"); }
  void ShowActivationPopup() override { shown.push_back("activation"); }
  void ShowJoinPopup() override { shown.push_back("join"); }
  std::vector<std::string> shown;
};

class TeamsTournamentHUDButtonTest : public TeamsTournamentScreensTest {
 protected:
  // The scene's tournament reads the player's stored entry.
  TeamsTournamentHUDButtonTest() { root.RootContext().Container().Inject(static_cast<TeamsTournamentManager&>(*tournament)); }
  // Injects the button before the first frame runs, so it starts with its dependencies in place.
  // The child container adds popupsSeen for this one button and leaves the scene's bindings alone;
  // it is gone when the method returns, while popupsSeen lives on in the fixture.
  TeamsTournamentHUDButtonController& MakeButton() {
    engine::GameObject& object = engine::GameObject::Create("TestTournamentButton");
    auto& button = object.AddComponent<TeamsTournamentHUDButtonController>();
    di::DiContainer child(&scene->Container());
    child.Bind<ITeamsTournamentPopups>().FromInstance(static_cast<ITeamsTournamentPopups&>(popupsSeen));
    child.Inject(button);
    harness.RunFrames(2);
    return button;
  }
  storage::TeamData& Stored() { return *App<storage::PlayerPrefsManager>().TeamData; }
  RecordingTournamentPopups popupsSeen;
};

// Being entered decides in the post-active phase whether the button shows; while active it shows
// either way. The rank needs an entry and a real rank: -1 hides the text, and so does rank 3
// without an entry.
TEST_F(TeamsTournamentHUDButtonTest, TheButtonShowsByPhaseAndEntryAndTheRankOnlyWhenEntered) {
  struct Case {
    const char* what;
    bool active, postActive, entered;
    int rank;
    bool shown, rankShown;
  };
  for (const Case& c : {Case{"post-active, never entered", false, true, false, 3, false, false},
                        Case{"post-active, entered", false, true, true, 3, true, true},
                        Case{"active after leaving the team", true, false, false, 3, true, false},
                        Case{"active, entered, no rank", true, false, true, -1, true, false},
                        Case{"active, entered, rank 1", true, false, true, 1, true, true}}) {
    tournament->liveEventClientData.isActive = c.active;
    tournament->liveEventClientData.isPostActive = c.postActive;
    Stored().SetHasEnteredTeamsTournament(c.entered);
    Data().TeamsAroundMyTeamRecords = {TeamRecord("Own", c.rank, 3, true)};
    tournament->IsLeaderboardDataFetched = true;
    auto& button = MakeButton();
    EXPECT_EQ(button.gameObject().ActiveSelf(), c.shown) << c.what;
    EXPECT_EQ(button.rankText->gameObject().ActiveSelf(), c.rankShown) << c.what;
    engine::Destroy(button.gameObject());
    harness.RunFrames(1);
  }
}

// For an entered player the fetched flag decides between the standings and the error message; for
// the others, membership decides between activation and join. Without an initialised team feature,
// a player who has not entered gets nothing from a tap.
TEST_F(TeamsTournamentHUDButtonTest, TapsOpenTheStandingsTheRetryOrTheEntryPopups) {
  auto& team = App<TeamGeneralData>();
  struct Case {
    const char* what;
    bool entered, fetched, initialised, inTeam;
    std::vector<std::string> shown;
    std::vector<std::string> messages;
  };
  for (const Case& c : std::vector<Case>{
           {"entered and fetched", true, true, true, true, {"main"}, {}},
           {"entered, nothing fetched", true, false, true, true, {}, {"teamsTournamentButtonError"}},
           {"not entered, in a team", false, false, true, true, {"activation"}, {}},
           {"not entered, no team", false, false, true, false, {"join"}, {}},
           {"not initialised", false, false, false, false, {}, {}}}) {
    Stored().SetHasEnteredTeamsTournament(c.entered);
    tournament->IsLeaderboardDataFetched = c.fetched;
    team.IsTeamFeatureInitialized = c.initialised;
    team.SetIsInTeam(c.inTeam);
    // Both records outlast a case, so they are emptied before the tap.
    popupsSeen.shown.clear();
    TakeMessages();
    auto& button = MakeButton();
    button.OnClick();
    harness.RunFrames(2);
    EXPECT_EQ(popupsSeen.shown, c.shown) << c.what;
    EXPECT_EQ(TakeMessages(), c.messages) << c.what;
    engine::Destroy(button.gameObject());
    harness.RunFrames(1);
  }
}

TEST_F(TeamsTournamentHUDButtonTest, AChangeOfLanguageWritesTheRankAgain) {
  tournament->liveEventClientData.isActive = true;
  Stored().SetHasEnteredTeamsTournament(true);
  Data().TeamsAroundMyTeamRecords = {TeamRecord("Own", 4, 3, true)};
  tournament->IsLeaderboardDataFetched = true;
  auto& button = MakeButton();
  ASSERT_EQ(button.rankText->GetText(), "4");
  // The rank is 4 before and after, so the text is blanked first; otherwise the last check would
  // pass without any rewriting.
  button.rankText->SetText("");
  auto& strings = App<app::StringDatabase>();
  const std::string before(strings.SelectedLocaleCode());
  for (const app::Locale& locale : strings.AvailableLocales())
    if (locale.code != before) {
      strings.SelectLocale(locale.code);
      break;
    }
  ASSERT_NE(strings.SelectedLocaleCode(), before) << "the game ships a second language";
  EXPECT_EQ(button.rankText->GetText(), "4");
  // The string database belongs to the application-wide context, so the language is put back.
  strings.SelectLocale(before);
}

}  // namespace
}  // namespace tilvane::teams
