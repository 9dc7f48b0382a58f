// The team panel's manager: the level and connection gates of an opening, the membership check behind them,
// the pages each opening shows, the team button and the team-left handling.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "platform/engine/GameObject.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TabViews.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamHUDButtonController.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {
namespace {

// No scene exists when a test body begins. Each test first sets the level, the connection and the
// network answers, and then starts the scene, because the start-up check already uses them.
class TeamPanelManagerTest : public TeamScreensTest {
 protected:
  // These limits give the tests three bands: level 15 hides the button, 25 shows it but refuses
  // the opening, and 40 passes both.
  void SetUp() override {
    auto& config = App<TeamConfig>();
    config.teamPreActivationLevel = 20;
    config.minLevelTeamEntry = 30;
  }
  // Looked up anew on each call, because StartScene replaces the scene and a kept reference would
  // then dangle.
  TeamHUDButtonController& Hud() { return Scene<TeamHUDButtonController>(); }
  // Gives the state's dynamic type, to be compared with the address of a state class's typeid.
  // Null is handled first, since typeid on a dereferenced null pointer throws.
  const std::type_info* Shown() {
    auto* state = Scope().StateMachine().CurrentState();
    return state == nullptr ? nullptr : &typeid(*state);
  }
  // The first object of each list stands for its whole group.
  bool PreJoinShown() { return Panel()->preJoinTeamGameObjects.front()->ActiveSelf(); }
  bool PostJoinShown() { return Panel()->postJoinTeamObjects.front()->ActiveSelf(); }
};

TEST_F(TeamPanelManagerTest, TheLevelGatesOpeningsAndTheButtonBelowTheTeamsLevel) {
  Connect(true);
  SetLevel(25);
  StartScene();
  EXPECT_TRUE(Hud().gameObject().ActiveSelf()) << "the button shows from the pre-activation level on";
  // Level 25 lies between 20 and 30, so the press is answered with the activation message and no
  // panel is made.
  Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
  harness.RunFrames(3);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"teamPreActivationMessage"});
  EXPECT_EQ(popups.panels, 0);

  // Below the pre-activation level the button hides, but another opener (the lives popup) still reaches the
  // connection test.
  Connect(false);
  SetLevel(15);
  // The scene is built again so that the button is judged against level 15 from the start.
  // Messages from this start-up are dropped below, before the opening is tried.
  StartScene();
  EXPECT_FALSE(Hud().gameObject().ActiveSelf());
  TakeMessages();
  Manager().CheckAndOpenTeamPanel(TeamTab::Chat, TeamTab::None);
  harness.RunFrames(3);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupConnectionError"});
  EXPECT_EQ(popups.panels, 0);
}

TEST_F(TeamPanelManagerTest, WithoutAConnectionTheErrorShowsAndTheCheckOrTheFetchIsRetried) {
  SetLevel(40);
  struct Case {
    const char* name;
    bool fetched;
    int questions;   // membership questions after the press
    int fetches;     // team data fetches after the press
  };
  // The two cases differ only in whether a team data read has completed before. If so, the retry
  // asks the membership question; if not, it reads the team data instead. Exactly one of the two
  // counters moves in each case.
  for (const Case& c : {Case{"team data asked for before: a new check", true, 1, 0},
                        Case{"never asked for: the team data is", false, 0, 1}}) {
    SCOPED_TRACE(c.name);
    StartScene();
    harness.RunFrames(5);  // whatever the scene's own start-up check does happens before the count
    Connect(false);
    auto& general = App<TeamGeneralData>();
    storage.fetched = c.fetched;
    storage.fetches = 0;
    // Cleared so that the opening cannot rely on the result of the scene's start-up check. The
    // counters are zeroed for the same reason.
    general.IsTeamFeatureInitialized = false;
    joined.questions = 0;
    TakeMessages();
    Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
    // The connection returns after the press but before any frame runs. The error therefore
    // belongs to the press, while the waiting retry can finish within the three frames.
    Connect(true);  // the retried check waits for the connection
    harness.RunFrames(3);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupConnectionError"});
    EXPECT_EQ(joined.questions, c.questions);
    EXPECT_EQ(storage.fetches, c.fetches) << "the team record is read when no read has completed";
    // The successful retry only completes the check. It does not go on to open the panel that was
    // refused.
    EXPECT_EQ(popups.panels, 0);
  }
}

TEST_F(TeamPanelManagerTest, AMembershipCheckThatFailsDuringAnOpeningEndsTheOverlayAndShowsTheError) {
  SetLevel(40);
  Connect(true);
  StartScene();
  // The start-up check must have finished, so that the failures set up below can only hit the
  // check made by the opening.
  ASSERT_TRUE(App<TeamGeneralData>().IsTeamFeatureInitialized);
  for (const bool questionFails : {true, false}) {
    SCOPED_TRACE(questionFails ? "the membership question fails" : "the team record fails");
    // An empty optional makes the question itself fail. In the second round the question is
    // answered with yes and the record read after it fails, which covers both steps of the check.
    joined.inTeam = questionFails ? std::nullopt : std::optional<bool>(true);
    joined.teamFails = !questionFails;
    TakeMessages();
    Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
    harness.RunFrames(3);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{"groupConnectionError"});
    EXPECT_EQ(popups.panels, 0);
    // Only three frames have run, so the overlay must have been ended by the failure itself.
    EXPECT_FALSE(App<ui::UIEventManager>().IsLoading()) << "the overlay does not wait for its time-out";
  }
}

TEST_F(TeamPanelManagerTest, AMemberSeesThePostJoinPagesAndEachOpeningsTabsAreUsedOnce) {
  auto& config = App<TeamConfig>();
  config.defaultPreJoinTeamTab = TeamTab::Join;
  config.defaultPostJoinTeamTab = TeamTab::MyTeam;
  SetLevel(40);
  Connect(true);
  // Set before StartScene, whose start-up check already reads the membership and the team.
  joined.inTeam = true;
  joined.team = MakeTeam("t1", "Oak");
  StartScene();

  // Join belongs to the pre-join pages and the player is a member, so the request has no effect
  // and the post-join default, MyTeam, is shown.
  Manager().CheckAndOpenTeamPanel(TeamTab::Join, TeamTab::None);
  harness.RunFrames(3);
  ASSERT_NE(Panel(), nullptr);
  EXPECT_FALSE(PreJoinShown());
  EXPECT_TRUE(PostJoinShown());
  EXPECT_EQ(Shown(), &typeid(MyTeamState)) << "the pre-join tab is read and dropped";

  Panel()->ClosePopup();
  // Gives the closing panel time to go away, so the next opening starts without it.
  harness.RunFrames(60);
  // Rating is given as the post-join tab and wins over the default for this opening alone. The
  // next opening passes None and must land on MyTeam again.
  Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::Rating);
  harness.RunFrames(3);
  EXPECT_EQ(Shown(), &typeid(RatingState));
  Panel()->ClosePopup();
  harness.RunFrames(60);
  Manager().CheckAndOpenTeamPanel(TeamTab::None, TeamTab::None);
  harness.RunFrames(3);
  EXPECT_EQ(Shown(), &typeid(MyTeamState)) << "the requested tab was used once, then the default again";
}

TEST_F(TeamPanelManagerTest, ATabWithoutATabButtonShowsItsPageWithNoButtonPressed) {
  SetLevel(40);
  OpenPanelAsMember(MakeTeam("t1", "Oak"));
  // A panel whose template has no button for the friends page.
  auto& buttons = Panel()->tabButtonControllers;
  // Only the panel's list loses the controller; the button object itself stays in the scene.
  std::erase_if(buttons, [](const TabButtonController* button) { return button->teamTab == TeamTab::Friends; });
  Panel()->SetActivePostJoinPanel(true, TeamTab::Friends);
  EXPECT_EQ(Shown(), &typeid(FriendsTeamTabState));
  for (TabButtonController* button : Panel()->tabButtonControllers)
    EXPECT_TRUE(button->button->Enabled()) << "no button is pressed (a pressed one is switched off)";
}

TEST_F(TeamPanelManagerTest, TheFriendsTabButtonOpensTheFriendsPageInAndOutOfATeam) {
  SetLevel(40);
  // Each round starts its own scene, first as a member and then without a team, so the friends
  // button is searched for again every time.
  for (const bool member : {true, false}) {
    if (member) OpenPanelAsMember(MakeTeam("t1", "Oak"));
    else OpenPanelWithoutTeam();
    TabButtonController* friends = nullptr;
    for (TabButtonController* button : Panel()->tabButtonControllers)
      if (button->teamTab == TeamTab::Friends) friends = button;
    ASSERT_NE(friends, nullptr);
    ASSERT_TRUE(friends->gameObject().ActiveInHierarchy()) << member;
    // The button is pressed rather than its state being set, so the test also covers the wiring
    // from the button to the page.
    Press(friends->button);
    harness.RunFrames(3);
    EXPECT_EQ(Shown(), &typeid(FriendsTeamTabState)) << member;
    EXPECT_FALSE(friends->button->Enabled()) << "the friends button shows pressed: " << member;
    Panel()->ClosePopup();
    harness.RunFrames(60);
  }
}

TEST_F(TeamPanelManagerTest, LeavingTheTeamWithThePanelOpenShowsTheDefaultPreJoinPageThenTellsTheTeamEvents) {
  auto& config = App<TeamConfig>();
  config.defaultPreJoinTeamTab = TeamTab::Create;
  config.defaultPostJoinTeamTab = TeamTab::MyTeam;
  SetLevel(40);
  OpenPanelAsMember(MakeTeam("t1", "Oak", "4"));
  EXPECT_TRUE(Hud().teamBadge->ActiveSelf());
  // Opening the panel may have written entries, and the comparison below is against the whole
  // journal.
  journal.clear();
  // The listener writes into the same journal as the recording doubles, which makes the event's
  // place in the order visible: it must come after the chat, the tournament and the chest.
  App<TeamGeneralData>().OnExitTeam.Add([this] { journal.push_back("OnExitTeam"); });

  Scene<di::SignalBus>().Fire(TeamLeft{});
  harness.RunFrames(2);
  EXPECT_FALSE(PostJoinShown());
  EXPECT_TRUE(PreJoinShown());
  EXPECT_EQ(Shown(), &typeid(CreateTeamTabState));
  EXPECT_FALSE(Hud().teamBadge->ActiveSelf());
  EXPECT_TRUE(Hud().emptyTeamBadge->ActiveSelf());
  EXPECT_EQ(journal, (Journal{"LeaveTeamChat", "TeamsTournamentManager.OnTeamLeft", "TeamChestManager.OnTeamLeft",
                              "OnExitTeam"}));
  EXPECT_FALSE(Manager().IsPlayerInTeam());
}

TEST_F(TeamPanelManagerTest, ABadgeTheCatalogueLacksShowsTheDefaultBadgeAndTheCheckStillFinishes) {
  auto& avatars = App<TeamAvatarsConfig>();
  SetLevel(40);
  // "abc" is not a number, while "99" is one that the catalogue has no badge for. Both must end at
  // the default avatar without stopping the check.
  for (const char* written : {"abc", "99", ""}) {
    SCOPED_TRACE(written);
    Connect(true);
    joined.inTeam = true;
    joined.team = MakeTeam("t1", "Oak", written);
    // The flag lives in application-wide data and outlasts the scene. Without this reset, the
    // final expectation would pass in later rounds on the strength of the first.
    App<TeamGeneralData>().IsTeamFeatureInitialized = false;
    StartScene();
    const TeamAvatar& fallback = avatars.GetAvatarInfo(avatars.defaultAvatarId);
    EXPECT_EQ(Hud().teamBadgePopUpController->Model(), (TeamBadgeModel{fallback.background, fallback.icon}));
    EXPECT_TRUE(Hud().teamBadge->ActiveSelf());
    EXPECT_TRUE(App<TeamGeneralData>().IsTeamFeatureInitialized);
  }
}

TEST_F(TeamPanelManagerTest, TheTeamSignalsGiveTheButtonTheTeamsBadge) {
  SetLevel(40);
  Connect(true);
  StartScene();
  // Hidden before the signal, so the badge seen at the end can only come from it.
  EXPECT_FALSE(Hud().teamBadge->ActiveSelf());
  TeamCreated created;
  created.AvatarID = AvatarID{4};
  created.TeamName = "Birch";
  // No frame runs between the signal and the checks, so the button has to update while the signal
  // is being fired.
  Scene<di::SignalBus>().Fire(created);
  const TeamAvatar& badge = App<TeamAvatarsConfig>().GetAvatarInfo(4);
  EXPECT_EQ(Hud().teamBadgePopUpController->Model(), (TeamBadgeModel{badge.background, badge.icon}));
  EXPECT_TRUE(Hud().teamBadge->ActiveSelf());
}

TEST_F(TeamPanelManagerTest, TheInfoButtonAndTheChatsInboxButtonGoThroughTheMapsQueue) {
  SetLevel(40);
  OpenPanelWithoutTeam();
  // Lets the panel's entrance finish before its button is pressed.
  harness.RunFrames(40);
  Press(Panel()->infoButton);
  EXPECT_EQ(popups.infos, 1);
  // The signal is fired directly, in place of a press on the inbox button. The count is checked
  // without running a frame.
  Scene<di::SignalBus>().Fire(CloseTeamPopup{});
  EXPECT_EQ(popups.inboxes, 1);
}

}  // namespace
}  // namespace tilvane::teams::testing
