// The badge choice and the badges of the team panel: the selection opens on the first badge whatever was
// chosen before, a confirmed choice turns only the preview badges, a created team turns all of them and
// leaving the team the default; the rating page swaps the header badge for a cup and gives back the badge that
// showed. Then the standalone leave question.
#include <gtest/gtest.h>

#include "TeamScreensFixture.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Resources.h"
#include "teams/screens/AvatarsSelection.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/screens/RatingTabController.h"
#include "teams/screens/LeaveConfirmationPopupController.h"
#include "teams/screens/TabStateMachine.h"
#include "teams/screens/TeamAvatarViews.h"
#include "teams/screens/TeamBadgePopUpController.h"
#include "teams/screens/TeamBadgePopUpManager.h"
#include "teams/state/TeamAvatarSlot.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::teams::testing {
namespace {

// Opens the real team panel and drives its badges through the scene's signals, then compares what
// the badge controllers show with models built from the catalogue. The selection popup writes the
// ticked badge into a shared slot, and confirming sends a signal that the create page's preview
// follows. Signals about the team itself turn the header as well. The player's level of 40 lies
// above both configured levels, 20 and 30. The helpers read the open panel, so a test must open it
// before calling them.
class TeamBadgesTest : public TeamScreensTest {
 protected:
  void SetUp() override {
    auto& config = App<TeamConfig>();
    config.teamPreActivationLevel = 20;
    config.minLevelTeamEntry = 30;
    config.defaultPreJoinTeamTab = TeamTab::Create;
    config.defaultPostJoinTeamTab = TeamTab::MyTeam;
    SetLevel(40);
  }
  const TeamAvatarsConfig& Catalogue() { return App<TeamAvatarsConfig>(); }
  // The expected model, taken from the catalogue entry and not from a badge on screen, so
  // comparisons do not depend on what the panel shows.
  TeamBadgeModel Badge(int id) {
    const TeamAvatar& avatar = Catalogue().GetAvatarInfo(id);
    return {avatar.background, avatar.icon};
  }
  // The flag lets the search find the create page even while it is switched off. The result is
  // dereferenced at once, so the panel must be open.
  TeamBadgePopUpController& Preview() { return *Panel()->gameObject().GetComponentInChildren<CreateTeamTabController>(true)->avatar; }
  TeamBadgePopUpController& Header() { return *Panel()->teamBadgePopUpController; }
  // Opens the popup the way the panel does, by signal. The result may be null, so callers check it
  // before use.
  AvatarsSelectionPopupController* OpenSelection() {
    Scene<di::SignalBus>().Fire(AvatarSelectionOpenButtonClicked{});
    harness.RunFrames(40);  // its entrance
    return Scope().AvatarsSelection().Current();
  }
  // Gives the ids of the ticked cells in cell order. Comparing the whole list catches a second
  // tick left behind, which asking the chosen cell alone would miss.
  static std::vector<int> Ticked(const AvatarsSelectionPopupController& popup) {
    std::vector<int> ticked;
    for (const AvatarPopUpController* cell : popup.AvatarPopUpControllers())
      if (cell->IsSelected()) ticked.push_back(cell->AvatarID().ID);
    return ticked;
  }
};

TEST_F(TeamBadgesTest, TheSelectionOpensOnTheFirstBadgeAndAConfirmedChoiceTurnsOnlyThePreviews) {
  OpenPanelWithoutTeam();
  std::vector<int> confirmed;
  Scene<di::SignalBus>().Subscribe<AvatarSelectionConformButtonClicked>(
      [&](const AvatarSelectionConformButtonClicked& s) { confirmed.push_back(s.AvatarID.ID); });
  // Tells the two badges apart by their real type: the create page holds the preview kind, the
  // header does not. That difference is why a confirmed choice moves one and not the other.
  EXPECT_TRUE(dynamic_cast<TeamBadgePreviewController*>(&Preview()) != nullptr) << "the create page's badge previews";
  EXPECT_TRUE(dynamic_cast<TeamBadgePreviewController*>(&Header()) == nullptr);
  EXPECT_EQ(Header().Model(), Badge(0)) << "every badge starts on the slot's badge";

  // Two rounds are needed. The second opens after badge 3 was confirmed and must still tick badge
  // 0, which a first opening alone could not show.
  for (const int chosen : {3, 2}) {
    SCOPED_TRACE("choosing " + std::to_string(chosen));
    AvatarsSelectionPopupController* popup = OpenSelection();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->AvatarPopUpControllers().size(), Catalogue().TeamAvatars().size()) << "one cell per badge";
    EXPECT_EQ(Ticked(*popup), std::vector<int>{0}) << "the first badge, whatever was chosen before";
    EXPECT_EQ(Scene<TeamAvatarSlot>().AvatarID.ID, 0);
    // The cell is picked by position and the result compared by id, so the test also relies on the
    // cells standing in id order.
    Press(popup->AvatarPopUpControllers()[chosen]->button);
    EXPECT_EQ(Ticked(*popup), std::vector<int>{chosen});
    EXPECT_EQ(Scene<TeamAvatarSlot>().AvatarID.ID, chosen);
    // Taken before the confirm press, because the popup is destroyed by it and its pointer must
    // not be used afterwards. The reference can still be asked whether the object lives.
    engine::Ref<engine::GameObject> object(popup->gameObject());
    Press(popup->confirmButton);
    ASSERT_TRUE(harness.RunUntil([&] { return !object.IsAlive(); }, 300)) << "confirming closes it";
    EXPECT_EQ(confirmed.back(), chosen);
    EXPECT_EQ(Preview().Model(), Badge(chosen));
    // The header belongs to the team, and no team has been created yet, so it stays on badge 0 in
    // both rounds.
    EXPECT_EQ(Header().Model(), Badge(0)) << "only the previews follow the choice";
    harness.RunFrames(40);
  }
  EXPECT_EQ(confirmed, (std::vector<int>{3, 2}));
}

TEST_F(TeamBadgesTest, ACreatedTeamTurnsEveryBadgeAndLeavingTurnsThemToTheDefault) {
  OpenPanelWithoutTeam();
  auto& bus = Scene<di::SignalBus>();
  TeamCreated created;
  created.AvatarID = {4};
  created.TeamName = "Oak";
  bus.Fire(created);
  EXPECT_EQ(Header().Model(), Badge(4));
  EXPECT_EQ(Preview().Model(), Badge(4));
  TeamEdited edited;
  edited.AvatarID = {99};  // not in the catalogue
  edited.TeamName = "Oak";
  bus.Fire(edited);
  EXPECT_EQ(Header().Model(), Badge(Catalogue().DefaultAvatarId())) << "an unknown badge shows the default";
  // Puts badge 4 back first. The unknown badge had already left the header on the default, so
  // without this the leave signal would have nothing to change there.
  bus.Fire(created);
  bus.Fire(TeamLeft{});
  EXPECT_EQ(Header().Model(), Badge(Catalogue().DefaultAvatarId()));
  EXPECT_EQ(Preview().Model(), Badge(Catalogue().DefaultAvatarId()));
}

TEST_F(TeamBadgesTest, TheRatingPageShowsACupAndGivesBackTheBadgeThatShowed) {
  // The rating page stays open only over fetched boards.
  App<TeamTopTeamsLeaderboardManager>().IsLeaderboardDataFetched = true;
  App<TeamTopPlayersLeaderboardManager>().IsLeaderboardDataFetched = true;
  OpenPanelAsMember(MakeTeam("t1", "Oak"));
  auto* view = Panel()->gameObject().GetComponentInChildren<TeamAvatarController>(true);
  ASSERT_NE(view, nullptr);
  // The cup covers whichever badge was showing, so both starting points are tried. Always bringing
  // back the team badge would pass the first round and fail the second.
  for (const bool emptyShowing : {false, true}) {
    SCOPED_TRACE(emptyShowing ? "the empty badge showing" : "the team badge showing");
    // Set by hand, so the starting picture does not depend on the team the panel was opened with.
    view->teamBadge->SetActive(!emptyShowing);
    view->emptyTeamBadge->SetActive(emptyShowing);
    Scope().StateMachine().ChangeState(TeamTab::Rating);
    harness.RunFrames(2);
    EXPECT_TRUE(view->cup->ActiveSelf());
    EXPECT_FALSE(view->teamBadge->ActiveSelf());
    EXPECT_FALSE(view->emptyTeamBadge->ActiveSelf());
    Scope().StateMachine().ChangeState(TeamTab::MyTeam);
    harness.RunFrames(2);
    EXPECT_FALSE(view->cup->ActiveSelf());
    // Both badges are checked, since the right one coming back does not prove that the other
    // stayed hidden.
    EXPECT_EQ(view->emptyTeamBadge->ActiveSelf(), emptyShowing);
    EXPECT_EQ(view->teamBadge->ActiveSelf(), !emptyShowing);
  }
}

TEST_F(TeamBadgesTest, TheLeaveQuestionRunsItsCallbackOnlyOnYesAndClosesEitherWay) {
  StartScene();
  auto& factory = Scene<LeaveConfirmationPopupController::Factory>();
  // Each round creates its own popup with a fresh counter, because either answer destroys the
  // popup.
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes ? "yes" : "close");
    int calls = 0;
    LeaveConfirmationPopupController* popup = factory.Create();
    ASSERT_NE(popup, nullptr);
    popup->Init([&] { ++calls; });
    harness.RunFrames(2);
    // Held before the press, since the popup pointer is dead once the object goes.
    engine::Ref<engine::GameObject> object(popup->gameObject());
    ASSERT_EQ(popup->closeButtons.size(), 2u) << "stay and the corner";
    // The no answer goes through the last of the two close buttons. It must close the popup just
    // as yes does, but leave the callback alone.
    Press(yes ? popup->yesButton : popup->closeButtons.back());
    harness.RunFrames(1);
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(calls, yes ? 1 : 0);
  }
}

}  // namespace
}  // namespace tilvane::teams::testing
