// The Join page and the team search: the recommended list asked once per panel, the row models of the three
// lists, the search button's gate, the search's results and failures, and the report flow.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/InputField.h"
#include "platform/gui/Text.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/JoinTeamTabManager.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamEntityController.h"
#include "teams/screens/TeamRowModel.h"
#include "teams/screens/TeamSearchPopUpController.h"
#include "teams/screens/TeamSearchPopUpManager.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {
namespace {

// The tests play the server by hand: joinable, searcher, report and random record what the screens
// ask, and a test calls their onSuccess or onFailure when it wants the reply to arrive. Nothing is
// answered until then, so the state between request and reply can be checked too.
class JoinTabTest : public TeamScreensTest {
 protected:
  // Level 40 lies above both level limits, 20 and 30, and Join is the tab shown to a player
  // without a team. Opening the panel therefore sends the request for recommended teams at once,
  // and the tests below count on that.
  void SetUp() override {
    auto& config = App<TeamConfig>();
    config.teamPreActivationLevel = 20;
    config.minLevelTeamEntry = 30;
    config.maxTeamMemberCount = 20;
    config.defaultPreJoinTeamTab = TeamTab::Join;
    SetLevel(40);
  }
  // Dereferences what it finds without a check, so the panel must be open before this is called.
  JoinTeamTabController& Page() { return *Panel()->gameObject().GetComponentInChildren<JoinTeamTabController>(true); }
  // Reads the names in child order, which is the order on screen. A row already marked for
  // destruction can still be a child of the parent, so it is skipped; otherwise a cleared list
  // would still report its old rows. Each remaining child must carry a TeamEntityController.
  std::vector<std::string> RowNames(engine::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i) {
      engine::GameObject& row = parent.GetChild(i)->gameObject();
      if (!row.IsDestroying()) names.push_back(row.GetComponent<TeamEntityController>()->teamNameText->GetText());
    }
    return names;
  }
  // Goes through the page's real button rather than the manager, with frames before and after the
  // press so that the panel and then the popup have time to settle. The returned reference is good
  // only while that popup exists.
  TeamSearchPopUpController& OpenSearch() {
    harness.RunFrames(40);
    Press(Page().teamSearchNameButton);
    harness.RunFrames(40);
    return *Scope().Search().OpenPopup();
  }
};

TEST_F(JoinTabTest, TheListIsAskedOnceAndAgainOnlyAfterAReload) {
  OpenPanelWithoutTeam();
  // The request carries the player's level from SetUp, and it is already out before a single frame
  // has run.
  ASSERT_EQ(joinable.levels, std::vector<int>{40});
  joinable.onSuccess(RecommendTeamsReponseDTO{{MakeTeam("a", "Ash"), MakeTeam("b", "Beech")}});
  harness.RunFrames(2);
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()), (std::vector<std::string>{"Ash", "Beech"}));

  // Leaves the tab and comes back without running frames: the count of requests stays at 1 and
  // both rows are there.
  Scope().StateMachine().ChangeState(TeamTab::Create);
  Scope().StateMachine().ChangeState(TeamTab::Join);
  EXPECT_EQ(joinable.levels.size(), 1u) << "a second visit sends nothing";
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()).size(), 2u);

  // A reload sends the second request, which this test leaves unanswered. The rows and the models
  // must therefore be empty because of the reload itself, not because of an empty reply.
  Scope().StateMachine().ReloadCurrentState();
  harness.RunFrames(2);
  EXPECT_EQ(joinable.levels.size(), 2u);
  EXPECT_TRUE(RowNames(Page().GetTeamEntityParent()).empty()) << "the old rows are cleared";
  EXPECT_TRUE(Scope().JoinTab().Models().empty());
}

TEST_F(JoinTabTest, EachListBuildsItsRowsFromItsOwnFields) {
  Team team = MakeTeam("t", "Oak", "3", "7");
  // The leader gets an id different from the team's creator, so AdminID shows which of the two a
  // row model was built from.
  team.leader = User{};
  team.leader->userId = "leader";
  team.hasRequested = true;
  struct Case {
    const char* name;
    TeamRowModel row;
    const char* admin;
    // An empty optional means that the list in question gives no such value, which is different
    // from a value of zero or an empty text.
    std::optional<std::string> helps, score;
  };
  // Copied after hasRequested is set, since the loop expects a pending button in all four cases.
  Team leaderless = team;
  leaderless.leader.reset();
  // With the same team as input, the recommended row takes the leader as admin and falls back to
  // the creator when there is none, while the searched and random rows name the creator even
  // though a leader is set.
  for (const Case& c : {Case{"recommended", RecommendedTeamRow(team, 20), "leader", "5", "40"},
                        Case{"recommended without a leader", RecommendedTeamRow(leaderless, 20), "creator", "5", "40"},
                        Case{"searched", SearchedTeamRow(team, 20), "creator", "5", std::nullopt},
                        Case{"random", RandomTeamRow(team, 20), "creator", std::nullopt, std::nullopt}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.row.AdminID, c.admin);
    EXPECT_EQ(c.row.WeeklyHelps, c.helps);
    EXPECT_EQ(c.row.Score, c.score);
    EXPECT_EQ(c.row.TeamMembersCount, "7/20");
    EXPECT_EQ(c.row.MinLevelEntry, 10);
    EXPECT_TRUE(c.row.IsJoinButtonPending);
  }
  // The member count is text in the team record and goes in front of the maximum unchanged: "7"
  // gives "7/20" and "many" gives "many/20".
  team.edgeCount = "many";
  EXPECT_EQ(SearchedTeamRow(team, 20).TeamMembersCount, "many/20") << "a count that is not a number is shown as written";
}

TEST_F(JoinTabTest, ThePendingRowShowsItsPendingMarkAndStillOpensTheDetails) {
  OpenPanelWithoutTeam();
  Team team = MakeTeam("p", "Pine");
  team.hasRequested = true;
  joinable.onSuccess(RecommendTeamsReponseDTO{{team}});
  harness.RunFrames(40);
  auto* row = Page().GetTeamEntityParent().GetChild(0)->gameObject().GetComponent<TeamEntityController>();
  EXPECT_TRUE(row->pendingStateObject->ActiveSelf());
  EXPECT_FALSE(row->joinStateObject->ActiveSelf());
  std::vector<TeamRowClicked> clicked;
  // The handler keeps a reference to the local vector, so it is unsubscribed at the end of the
  // test, before the vector goes away.
  auto subscription =
      Scene<di::SignalBus>().Subscribe<TeamRowClicked>([&](const TeamRowClicked& s) { clicked.push_back(s); });
  Press(row->joinButtons.front());
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].TeamID, "p");
  EXPECT_TRUE(clicked[0].IsJoinButtonPending);
  // The signal carries the minimum level as text, while the row model holds it as the number 10.
  EXPECT_EQ(clicked[0].minLevel, "10");
  Scene<di::SignalBus>().Unsubscribe<TeamRowClicked>(subscription);
}

TEST_F(JoinTabTest, TheSearchButtonIsUsableFromThreeUtf16Units) {
  OpenPanelWithoutTeam();
  TeamSearchPopUpController& popup = OpenSearch();
  struct Case {
    const char* typed;
    bool usable;
  };
  // The third text is one four-byte UTF-8 sequence, which is two UTF-16 units, plus a letter:
  // three units, so usable. The last is two two-byte sequences: four bytes but two units, so not
  // usable. Counting bytes or characters would fail one of them. The second "ab" checks that the
  // button turns off again. The literal is split before "a" because a hex escape would otherwise
  // swallow that letter as another digit.
  for (const Case& c : {Case{"ab", false}, Case{"abc", true}, Case{"\xF0\x9F\x98\x80" "a", true}, Case{"ab", false},
                        Case{"\xD8\xA8\xD8\xA8", false}}) {
    SCOPED_TRACE(c.typed);
    popup.inputField->SetText(c.typed);
    EXPECT_EQ(popup.searchButton->interactable, c.usable);
    EXPECT_EQ(popup.searchButton->gameObject().GetComponent<gui::Image>()->sprite,
              c.usable ? popup.blueButtonSprite : popup.grayButtonSprite);
  }
  // The manager holds the last typed text even though it is too short to search for.
  EXPECT_EQ(Scope().Search().TeamNameOrID(), "\xD8\xA8\xD8\xA8");
  Press(Page().teamSearchNameButton);
  harness.RunFrames(2);
  EXPECT_EQ(Live<TeamSearchPopUpController>().size(), 1u) << "the tab's search button does nothing while one is open";
}

TEST_F(JoinTabTest, ASearchWithoutMatchClearsTheRowsAFailedOneKeepsThemAndJoiningCloses) {
  OpenPanelWithoutTeam();
  TeamSearchPopUpController& popup = OpenSearch();
  popup.inputField->SetText("oak");
  Press(popup.searchButton);
  ASSERT_EQ(searcher.names, std::vector<std::string>{"oak"});
  searcher.onSuccess(TeamSearchResponeDTO{std::vector<Team>{MakeTeam("o", "Oak"), MakeTeam("r", "Red oak")}});
  harness.RunFrames(2);
  EXPECT_EQ(RowNames(popup.GetTeamEntityParent()), (std::vector<std::string>{"Oak", "Red oak"}));
  EXPECT_FALSE(popup.hint->ActiveSelf());
  EXPECT_FALSE(popup.noResultHint->ActiveSelf());

  // The handlers of the one search pressed above are called again here and below, standing in for
  // later replies without another press.
  searcher.onFailure();
  harness.RunFrames(2);
  // A failure and an empty result show the same hint; what tells them apart is whether the old
  // rows remain.
  EXPECT_TRUE(popup.noResultHint->ActiveSelf());
  EXPECT_EQ(RowNames(popup.GetTeamEntityParent()).size(), 2u) << "a failed search keeps the rows";

  searcher.onSuccess(TeamSearchResponeDTO{std::vector<Team>{}});
  harness.RunFrames(2);
  EXPECT_TRUE(popup.noResultHint->ActiveSelf());
  EXPECT_FALSE(popup.hint->ActiveSelf());
  EXPECT_TRUE(RowNames(popup.GetTeamEntityParent()).empty());

  Scene<di::SignalBus>().Fire(TeamJoined{});
  // Closing takes some frames. After this the popup reference from above must not be used any
  // more.
  harness.RunFrames(60);
  EXPECT_EQ(Scope().Search().OpenPopup(), nullptr);
  EXPECT_TRUE(Live<TeamSearchPopUpController>().empty());
}

TEST_F(JoinTabTest, AReportedRowGoesOnlyOnceTheServerConfirms) {
  OpenPanelWithoutTeam();
  joinable.onSuccess(RecommendTeamsReponseDTO{{MakeTeam("a", "Ash"), MakeTeam("b", "Beech")}});
  harness.RunFrames(40);
  // Looks the row up again at each call by plain child index, without skipping rows under
  // destruction, so it fits only while no row has been removed.
  auto row = [&](int i) {
    return Page().GetTeamEntityParent().GetChild(i)->gameObject().GetComponent<TeamEntityController>();
  };
  Press(row(0)->reportButton);
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamReportConfirmation"});
  EXPECT_TRUE(report.reported.empty()) << "nothing is sent before the confirmation";
  AnswerConfirmation(true);
  ASSERT_EQ(report.reported, std::vector<std::string>{"a"});
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()).size(), 2u) << "the row waits for the server";
  // The same request is first failed and then confirmed: the failure gives a message and leaves
  // both rows, and the confirmation for "a" takes away Ash alone.
  report.onFailure(ReportTeamErrorResponse::GeneralError);
  harness.RunFrames(2);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamReportTeamFailed"});
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()).size(), 2u);
  report.onSuccess("a");
  harness.RunFrames(2);
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()), std::vector<std::string>{"Beech"});
  EXPECT_EQ(Scope().JoinTab().Models().size(), 2u) << "the tab keeps its models; only the view goes";
}

TEST_F(JoinTabTest, TheRandomTeamOpensItsDetailsWithoutHelpsOrScore) {
  OpenPanelWithoutTeam();
  harness.RunFrames(40);
  std::vector<TeamRowClicked> clicked;
  auto subscription =
      Scene<di::SignalBus>().Subscribe<TeamRowClicked>([&](const TeamRowClicked& s) { clicked.push_back(s); });
  Press(Page().randomTeamButton);
  ASSERT_EQ(random.calls, 1);
  // The reply itself fires the row-clicked signal, with no row and no frame in between. Helps and
  // score, which a random team's model leaves empty, travel in the signal as empty texts.
  random.onSuccess(MakeTeam("r", "Rowan"));
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_EQ(clicked[0].teamName, "Rowan");
  EXPECT_EQ(clicked[0].WeeklyHelps, "");
  EXPECT_EQ(clicked[0].Score, "");
  Scene<di::SignalBus>().Unsubscribe<TeamRowClicked>(subscription);
}

// A team name is the player's own text: the join and search rows show it exactly, never read as markup.
TEST_F(JoinTabTest, TheJoinAndSearchRowsShowATeamsNameExactlyAsWritten) {
  const std::string written = "<color=#f00>Oak</color>";
  OpenPanelWithoutTeam();
  joinable.onSuccess(RecommendTeamsReponseDTO{{MakeTeam("a", written)}});
  harness.RunFrames(2);
  EXPECT_EQ(RowNames(Page().GetTeamEntityParent()), std::vector<std::string>{written});
  TeamSearchPopUpController& popup = OpenSearch();
  popup.inputField->SetText("oak");
  Press(popup.searchButton);
  searcher.onSuccess(TeamSearchResponeDTO{std::vector<Team>{MakeTeam("o", written)}});
  harness.RunFrames(2);
  EXPECT_EQ(RowNames(popup.GetTeamEntityParent()), std::vector<std::string>{written});
  // The rows of the join page and of the popup share this component type, so one loop covers both
  // lists; the name checks above have already shown that each list has its row.
  for (auto* row : Live<TeamEntityController>()) EXPECT_FALSE(row->teamNameText->ReadsMarkup());
}

}  // namespace
}  // namespace tilvane::teams::testing
