// The my-team page, a team's details and the about popup: members by level with their rank marks, the
// leader's bubble, the join outcomes, the join button's states, and the about popup's edit and leave.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "app/config/BadWordsData.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/screens/MyTeamManager.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/MyTeamUserRowController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamAboutInfoManager.h"
#include "teams/screens/TeamNameController.h"
#include "teams/screens/TeamAboutPopUpController.h"
#include "teams/screens/TeamDetailsManager.h"
#include "teams/screens/TeamDetailsPopUpController.h"
#include "teams/screens/UserEntityController.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {
namespace {

// The fakes members, kick, join and leave record the requests and are answered by the test. The
// my-team page and the details popup share the members fake, so an answer goes to whichever asked
// last.
class MyTeamAndDetailsTest : public TeamScreensTest {
 protected:
  // Both default tabs are set because the tests open the panel in both situations: without a team
  // it starts on Join, with one on MyTeam.
  void SetUp() override {
    auto& config = App<TeamConfig>();
    config.teamPreActivationLevel = 20;
    config.minLevelTeamEntry = 30;
    config.maxTeamMemberCount = 20;
    config.defaultPreJoinTeamTab = TeamTab::Join;
    config.defaultPostJoinTeamTab = TeamTab::MyTeam;
    SetLevel(40);
  }
  // The page recognises the own row by this user name, not by the user id: the first test gives
  // the own member the id "u3" and still expects the own row's look.
  std::string Me() { return App<NakamaUtils>().GetNakamaUserName(); }
  MyTeamTabController& Page() { return *Panel()->gameObject().GetComponentInChildren<MyTeamTabController>(true); }
  // Returns the rows in screen order and leaves out those being destroyed, so that rows from
  // before a reload are not counted with the new ones.
  std::vector<MyTeamUserRowController*> Rows() {
    std::vector<MyTeamUserRowController*> rows;
    engine::Transform& parent = Page().GetContainer();
    for (int i = 0; i < parent.ChildCount(); ++i)
      if (!parent.GetChild(i)->gameObject().IsDestroying())
        rows.push_back(parent.GetChild(i)->gameObject().GetComponent<MyTeamUserRowController>());
    return rows;
  }
  // The order matters: the panel opens first, then the current group and the leader flag are
  // written, and the reload comes last so that the page is built from those values. Because of the
  // reload the members may be asked for more than once, so tests look at the last request or at a
  // difference, not at the total.
  void OpenAsMember(bool leader, std::string name = "Oak") {
    Team team = MakeTeam("t1", std::move(name));
    team.leader = User{};
    team.leader->userId = leader ? "me-id" : "boss";
    team.leader->username = leader ? Me() : "boss-name";
    backend::UserGroup group;
    group.Group.Id = "t1";
    OpenPanelAsMember(team);
    Scene<PlayerTeamCurrentData>().Team = group;
    // Leadership is held in two places, the team's leader record and this flag; both are set from
    // the same parameter so that they agree.
    App<TeamGeneralData>().IsTeamLeader = leader;
    Scope().StateMachine().ReloadCurrentState();
  }
  // Builds the signal a team row would send. Weekly helps and description stay unset on purpose
  // for the details test, which expects "0" and an empty text for them.
  TeamRowClicked Clicked(bool isPublic = true) {
    TeamRowClicked c;
    c.TeamID = "x";
    c.AdminID = "admin";
    c.IsPublicTeam = isPublic;
    c.teamName = "Elm";
    c.minLevel = "10";
    c.membersCount = "2/20";
    c.AvatarID = "3";
    return c;
  }
};

TEST_F(MyTeamAndDetailsTest, MembersAreListedByLevelWithRankMarksAndTheCount) {
  OpenAsMember(false);
  ASSERT_FALSE(members.teams.empty());
  EXPECT_EQ(members.teams.back(), "t1");
  // A default member carries no user, so ten entries in the reply give nine rows, and the count
  // reads "9/20" as well.
  TeamMember noUser;  // no user record: left out
  // Sorted by level this gives Me 55, Ana 30, Dee 30, then the five members at 9 in reply order
  // (the nameless one, Boss, Gil, Hal, Ida) and Bo last. The indexes checked below follow from
  // that: 3 is the nameless member and 4 is Boss.
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{
      Member("u1", "a", "Ana", 30), Member("u2", "b", "Bo", 0), Member("u3", Me(), "Me", 55), noUser,
      Member("u4", "d", "Dee", 30), Member("u5", "e", "", 9), Member("boss", "boss-name", "Boss", 9),
      Member("u7", "g", "Gil", 9), Member("u8", "h", "Hal", 9), Member("u9", "i", "Ida", 9)}});
  harness.RunFrames(2);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 9u);
  std::vector<std::string> order;
  for (auto* row : rows) order.push_back(row->userNameText->GetText() + ":" + row->userLevelText->GetText());
  EXPECT_EQ(order[0], "Me:55");
  EXPECT_EQ(order[1], "Ana:30");
  EXPECT_EQ(order[2], "Dee:30") << "equal levels keep the reply's order";
  EXPECT_EQ(order[8], "Bo:-") << "a level below 1 shows \"-\" and sorts last";
  // An empty display name is replaced by the configured guest name.
  EXPECT_EQ(rows[3]->userNameText->GetText(), App<TeamConfig>().localizedStringGuestUser.defaultValue);
  // The marks go by place, not by level: Ana and Dee are both at 30 but get the blue and the
  // orange mark.
  EXPECT_TRUE(rows[0]->goldenRank->ActiveSelf());
  EXPECT_TRUE(rows[1]->blueRank->ActiveSelf());
  EXPECT_TRUE(rows[2]->orangeRank->ActiveSelf());
  EXPECT_TRUE(rows[4]->normalRank->ActiveSelf());
  EXPECT_TRUE(rows[4]->leaderBadgeObject->ActiveSelf()) << "the boss leads";
  EXPECT_EQ(rows[0]->recordBackground->sprite, rows[0]->blueBackground) << "the own row keeps its blue backgrounds";
  EXPECT_FALSE(rows[0]->youRank->ActiveSelf()) << "rank 1 shows its golden mark, not the you mark";
  EXPECT_EQ(Page().teamMemebersCount->GetText(), "9/20");
}

TEST_F(MyTeamAndDetailsTest, OnlyTheLeaderGetsABubbleAndNeverOnTheOwnRow) {
  for (const bool leader : {false, true}) {
    SCOPED_TRACE(leader ? "the leader" : "a member");
    OpenAsMember(leader);
    // Ana's level 30 beats the own 20, so row 0 is the other member and row 1 the own row, for the
    // leader and the member alike.
    members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{Member("u1", "a", "Ana", 30), Member("me-id", Me(), "Me", 20)}});
    harness.RunFrames(40);
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    Press(rows[1]->button);  // the own row
    EXPECT_FALSE(rows[1]->IsBubbleShown());
    // Frames run between one press and the next, here and below, so that each press is handled by
    // itself.
    harness.RunFrames(40);
    Press(rows[0]->button);
    EXPECT_EQ(rows[0]->IsBubbleShown(), leader);
    // A member has no bubble, so the kick part below applies to the leader's pass alone.
    if (!leader) continue;
    harness.RunFrames(40);
    Press(rows[0]->kickUserButton);
    EXPECT_EQ(TakeMessages().back(), "kickUserConfirmation");
    AnswerConfirmation(true);
    // The kick names the user id, not the user name or the shown name.
    ASSERT_EQ(kick.kicked, std::vector<std::string>{"u1"});
    // Taken just before the reply, because opening and reloading the panel have already added
    // requests in both passes.
    const std::size_t asked = members.teams.size();
    kick.onSuccess();
    EXPECT_EQ(members.teams.size(), asked + 1) << "a kick reloads the page";
  }
}

TEST_F(MyTeamAndDetailsTest, ADetailsPopupListsItsMembersAndASecondClickWhileOpenDoesNothing) {
  OpenPanelWithoutTeam();
  auto& bus = Scene<di::SignalBus>();
  // The second signal comes in the same frame as the first, before the popup has had a frame to
  // run; still a single members request goes out.
  bus.Fire(Clicked());
  bus.Fire(Clicked());
  harness.RunFrames(2);
  EXPECT_EQ(members.teams, std::vector<std::string>{"x"});
  // Cy is the admin because the id "admin" equals the signal's AdminID. Sorting works as on the
  // my-team page: level 55 first, equal levels in reply order, and level 0 last, shown as "-".
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{
      Member("u1", "a", "Ana", 30), Member("u2", "b", "Bo", 0), Member("admin", "c", "Cy", 55), Member("u4", "d", "Dee", 30)}});
  harness.RunFrames(2);
  auto rows = Live<UserEntityController>();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->Model().Name, "Cy");
  EXPECT_TRUE(rows[0]->Model().IsAdmin);
  EXPECT_EQ(rows[1]->Model().Name, "Ana");
  EXPECT_EQ(rows[2]->Model().Name, "Dee");
  EXPECT_EQ(rows[3]->Model().Level, "-");
  TeamDetailsPopUpController& popup = *Scope().Details().OpenPopup();
  EXPECT_EQ(popup.weeklyHelpsText->GetText(), "0") << "no weekly helps reads 0";
  EXPECT_EQ(popup.teamDescriptionText->GetText(), "");
  popup.ClosePopup();
  // Closing needs frames to finish, and the popup reference must not be used after it. Once that
  // is over the next click asks for members a second time.
  harness.RunFrames(60);
  bus.Fire(Clicked());
  EXPECT_EQ(members.teams.size(), 2u) << "once closed, a click opens a new one";
}

TEST_F(MyTeamAndDetailsTest, TheJoinButtonShowsOneOfItsThreeStates) {
  OpenPanelWithoutTeam();
  Scene<di::SignalBus>().Fire(Clicked());
  harness.RunFrames(2);
  TeamDetailsPopUpController& popup = *Scope().Details().OpenPopup();
  struct Case {
    bool notActive, pending, join, pendingShown, grey, enabled;
  };
  // A team that is not active wins over a pending request: with both set the grey state shows.
  // Exactly one of the three objects is active in each case, and the button can be pressed in the
  // plain join state alone.
  for (const Case& c : {Case{false, false, true, false, false, true}, Case{false, true, false, true, false, false},
                        Case{true, false, false, false, true, false}, Case{true, true, false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(c.notActive) + std::to_string(c.pending));
    // The arguments come in the opposite order to the fields of Case: pending first, then not
    // active. Both are bools, so the compiler would accept them swapped.
    popup.SetJoinButtonState(c.pending, c.notActive);
    EXPECT_EQ(popup.joinStateObject->ActiveSelf(), c.join);
    EXPECT_EQ(popup.pendingStateObject->ActiveSelf(), c.pendingShown);
    EXPECT_EQ(popup.grayJoinStateObject->ActiveSelf(), c.grey);
    EXPECT_EQ(popup.joinButton->interactable, c.enabled);
  }
}

TEST_F(MyTeamAndDetailsTest, EachJoinOutcomeShowsItsMessage) {
  // An empty error stands for a join the server accepted. The last three flags say whether
  // PrivateTeamRequested is fired, whether the recommended list is asked for again, and whether
  // TeamJoined is fired.
  struct Case {
    std::optional<JoinTeamErrorResponse> error;
    bool isPublic;
    const char* message;
    bool requested, reloaded, joined;
  };
  using E = JoinTeamErrorResponse;
  // An accepted join means membership for a public team but a waiting request for a private one.
  // PrivateGroupRequestSent comes as an error and still counts as a request sent, even though the
  // row called the team public; of all outcomes it is the one that also reloads the list. The
  // other errors give a message and close the popup.
  for (const Case& c : {Case{std::nullopt, true, "groupJoined", false, false, true},
                        Case{std::nullopt, false, "groupWaitForAdminToAcceptJoinRequest", true, false, false},
                        Case{E::PrivateGroupRequestSent, true, "groupWaitForAdminToAcceptJoinRequest", true, true, false},
                        Case{E::TeamMembersCountReachedMaxCap, true, "teamJoinMaxCapacity", false, false, false},
                        Case{E::LevelNotSatisfied, true, "groupJoinLevelLimit", false, false, false},
                        Case{E::PlayerHasTeam, true, "groupUserJoinedToAnotherTeam", false, false, false},
                        Case{E::AlreadyHaveATeam, true, "groupUserJoinedToAnotherTeam", false, false, false},
                        Case{E::TargetTeamIsNotAvailable, true, "teamJoinFailed", false, false, false},
                        Case{E::GeneralError, true, "teamJoinFailed", false, false, false}}) {
    SCOPED_TRACE(c.message);
    OpenPanelWithoutTeam();
    auto& bus = Scene<di::SignalBus>();
    int requested = 0, joinedSignals = 0;
    auto r = bus.Subscribe<PrivateTeamRequested>([&] { ++requested; });
    auto j = bus.Subscribe<TeamJoined>([&] { ++joinedSignals; });
    bus.Fire(Clicked(c.isPublic));
    members.onSuccess(TeamMembersResponseDTO{});
    harness.RunFrames(40);
    // Opening the panel asks for the list in each pass, so the reload is measured as a difference
    // from here.
    const std::size_t listsAsked = joinable.levels.size();
    // Drops whatever the opening has shown, so that the check below sees the outcome's message
    // alone.
    TakeMessages();
    Press(Scope().Details().OpenPopup()->joinButton);
    ASSERT_EQ(join.sent.back(), "x");
    if (c.error) join.onFailure(*c.error);
    else join.onSuccess(TeamDataResponse{});
    harness.RunFrames(60);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
    EXPECT_EQ(requested, c.requested ? 1 : 0);
    EXPECT_EQ(joinedSignals, c.joined ? 1 : 0);
    EXPECT_EQ(joinable.levels.size() - listsAsked, c.reloaded ? 1u : 0u);
    EXPECT_EQ(Scope().Details().OpenPopup(), nullptr) << "the popup closes";
    // Both handlers refer to counters that live for one pass of the loop, so they are removed
    // before the pass ends.
    bus.Unsubscribe<PrivateTeamRequested>(r);
    bus.Unsubscribe<TeamJoined>(j);
  }
}

TEST_F(MyTeamAndDetailsTest, TheAboutPopupOffersEditOnlyToTheLeaderAndShowsRefusedLeaves) {
  for (const bool leader : {false, true}) {
    SCOPED_TRACE(leader ? "the leader" : "a member");
    OpenAsMember(leader);
    // The same id that OpenAsMember gives the leader, so in the second pass the player and the
    // team's leader match.
    playerId.id = "me-id";
    harness.RunFrames(40);
    Press(Page().aboutButton);
    harness.RunFrames(40);
    TeamAboutPopUpController* popup = Scope().About().OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->editButton->gameObject().ActiveSelf(), leader);
    EXPECT_EQ(popup->teamWeeklyHelpCountText->GetText(), "5");
  }
  struct Case {
    LeaveTeamErrorResponse error;
    const char* message;
  };
  // Uses the popup left open by the leader's pass above. A refused leave does not close it: the
  // second case, and the success after it, work on that same popup.
  for (const Case& c : {Case{LeaveTeamErrorResponse::UserNotInAnyTeam, "GroupEditUserIsNotInTeam"},
                        Case{LeaveTeamErrorResponse::GeneralError, "groupLeaveError"}}) {
    SCOPED_TRACE(c.message);
    harness.RunFrames(40);
    Press(Scope().About().OpenPopup()->leaveTeamButton);
    AnswerConfirmation(true);
    // Removes the confirmation question, leaving the refusal's message as the one entry to
    // compare.
    TakeMessages();
    leave.onFailure(c.error);
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{c.message});
  }
  int left = 0;
  auto l = Scene<di::SignalBus>().Subscribe<TeamLeft>([&] { ++left; });
  // Answers the last leave request again, now with success: TeamLeft is fired once, the popup
  // closes and the panel goes back to its objects for players without a team.
  leave.onSuccess();
  harness.RunFrames(60);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(Scope().About().OpenPopup(), nullptr);
  EXPECT_TRUE(Panel()->preJoinTeamGameObjects.front()->ActiveSelf());
  Scene<di::SignalBus>().Unsubscribe<TeamLeft>(l);
}

TEST_F(MyTeamAndDetailsTest, PlayerWrittenNamesShowExactlyAsWritten) {
  const std::string teamName = "<color=#f00>Oak</color>";
  OpenAsMember(false, teamName);
  EXPECT_EQ(Panel()->teamNameController->_teamName->GetText(), teamName);
  EXPECT_TRUE(Panel()->teamNameController->_teamName->IsPlainText());
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{Member("u1", "a", "<b>Ana</b>", 30)}});
  harness.RunFrames(2);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->userNameText->GetText(), "<b>Ana</b>");
  EXPECT_FALSE(Rows()[0]->userNameText->ReadsMarkup());
  TeamRowClicked clicked = Clicked();
  clicked.teamName = teamName;
  Scene<di::SignalBus>().Fire(clicked);
  // The details popup has asked for members after the page did, so this answer fills the popup's
  // list.
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{Member("u1", "a", "<b>Ana</b>", 30)}});
  harness.RunFrames(2);
  EXPECT_EQ(Scope().Details().OpenPopup()->teamNameText->GetText(), teamName);
  EXPECT_FALSE(Scope().Details().OpenPopup()->teamNameText->ReadsMarkup());
  EXPECT_EQ(Live<UserEntityController>().front()->userNameText->GetText(), "<b>Ana</b>");
}

// With "Oak" in the word list the header and the member rows star it (they filter what they show), and the
// about popup shows the team's name as the team records hold it, as plain text.
TEST_F(MyTeamAndDetailsTest, ABadWordIsStarredInTheHeaderAndTheMemberRowsAndMarkupStaysText) {
  auto& words = App<app::BadWordsData>();
  words.domesticBadWords = words.foreignBadWords = {"Oak"};
  // The filter is initialized after the word lists change and before the panel opens, so that the
  // names are filtered with the new words from the first time they are shown.
  App<BadWordsFilterManager>().Initialize();
  const std::string written = "<color=#f00>Oak</color>";
  OpenAsMember(false, written);
  // The word is replaced letter by letter, three letters by three stars, and the tags around it
  // stay as text.
  EXPECT_EQ(Panel()->teamNameController->_teamName->GetText(), "<color=#f00>***</color>");
  members.onSuccess(TeamMembersResponseDTO{std::vector<TeamMember>{Member("u1", "a", "<b>Ana</b> of Oak", 30)}});
  harness.RunFrames(2);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->userNameText->GetText(), "<b>Ana</b> of ***");
  EXPECT_FALSE(Rows()[0]->userNameText->ReadsMarkup());
  harness.RunFrames(40);
  Press(Page().aboutButton);
  harness.RunFrames(40);
  TeamAboutPopUpController* about = Scope().About().OpenPopup();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->teamNameText->GetText(), App<TeamGeneralData>().CurrentTeam()->name);
  // Taken with the check above, this shows that the team record itself no longer holds the word:
  // the popup shows the record's name, and "Oak" is not in it.
  EXPECT_EQ(about->teamNameText->GetText().find("Oak"), std::string::npos) << about->teamNameText->GetText();
  EXPECT_FALSE(about->teamNameText->ReadsMarkup());
  // The word lists and the filter belong to the application, not to the panel. The lists are
  // emptied first and the filter initialized again after, so that it drops "Oak".
  words.domesticBadWords.clear();
  words.foreignBadWords.clear();
  App<BadWordsFilterManager>().Initialize();
}

}  // namespace
}  // namespace tilvane::teams::testing
