// The lives popup's part for friends: the accepted friends to choose from, and the send and ask buttons.
#include <string>
#include <vector>

#include "SocialScreensFixture.h"
#include "meta/flow/LivesPopupController.h"
#include "platform/backend/BackendTypes.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "server/ServerData.h"
#include "social/FriendManager.h"
#include "social/screens/LivesPopupSendAndReceiveSection.h"
#include "social/screens/SendOrReceiveLiveFriendPresenter.h"
#include "storage/FriendsData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social::testing {
namespace {

// Tests the friends' part of the lives popup without a session: a test plants a friend list in
// FriendManager, opens the popup and then reads the section's rows or presses its send button.
// FriendsReadEarlier has to run before OpenLives, because the section lists its friends as the
// popup comes up.
class LivesFriendsSectionTest : public SocialScreensTest {
 protected:
  // Offline, so the refresh keeps the list as it was read.
  void FriendsReadEarlier(std::vector<backend::Friend> friends) {
    App<server::ServerData>().Session.reset();
    App<FriendManager>().CachedFriendList = backend::FriendList{std::move(friends), ""};
  }
  LivesPopupSendAndReceiveSection* OpenLives() {
    auto* popup = Scene<meta::LivesPopupController::Factory>().Create();
    harness.RunFrames(3);
    return popup->gameObject().GetComponentInChildren<LivesPopupSendAndReceiveSection>(false);
  }
  // The state is already Friend; a test that needs another one changes it on the returned value.
  static backend::Friend Accepted(std::string id, std::string name) {
    return {backend::User{.Id = std::move(id), .DisplayName = std::move(name)}, backend::FriendState::Friend, 0};
  }
};

TEST_F(LivesFriendsSectionTest, AcceptedFriendsAreListedAndAPressWithoutAChoiceOnlyRefreshes) {
  VisitIdleMap();
  backend::Friend pending = Accepted("u-3", "Pending");
  // The pending friend stands between the two accepted ones, so the second row must be u-2:
  // leaving one out may not shift or reorder the others.
  pending.State = backend::FriendState::InviteReceived;
  FriendsReadEarlier({Accepted("u-1", "Roya"), pending, Accepted("u-2", "Kian")});
  LivesPopupSendAndReceiveSection* section = OpenLives();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->Rows().size(), 2u) << "accepted friends only";
  EXPECT_EQ(section->Rows()[0]->friendName->GetText(), "Roya");
  EXPECT_EQ(section->Rows()[1]->friendUserId, "u-2");
  EXPECT_FALSE(section->noFriendsText->ActiveSelf());
  EXPECT_FALSE(section->Rows()[0]->tickObject->ActiveSelf()) << "a row starts without its tick";

  harness.RunFor(0.6);
  // No row has been chosen, so this press sends nothing to anyone. The list is built again, and
  // the two rows may be neither lost nor doubled.
  section->sendLifeBtn->onClick.Invoke();
  harness.RunFrames(5);
  EXPECT_FALSE(App<ui::UIEventManager>().IsLoading()) << "the refresh's overlay goes when it ends";
  EXPECT_EQ(section->Rows().size(), 2u) << "listed again";
}

TEST_F(LivesFriendsSectionTest, ASelectedFriendServedTodayFadesOutAndTakesNoMorePresses) {
  VisitIdleMap();
  FriendsReadEarlier({Accepted("u-1", "Roya"), Accepted("u-2", "Kian")});
  // A heart already went to Roya today.
  App<storage::PlayerPrefsManager>().FriendsData->HeartSentToUser("u-1");
  LivesPopupSendAndReceiveSection* section = OpenLives();
  ASSERT_EQ(section->Rows().size(), 2u);
  SendOrReceiveLiveFriendPresenter& roya = *section->Rows()[0];
  harness.RunFor(0.6);
  // The heart sent earlier does not stop the row from being chosen. It is refused only when the
  // send button is pressed, and that is when the row is switched off.
  roya.GetButton()->onClick.Invoke();
  EXPECT_TRUE(roya.IsSelected());
  harness.RunFor(0.6);
  section->sendLifeBtn->onClick.Invoke();
  // The half second lets the fade run to its end, so the alpha can be compared with its final
  // value.
  harness.RunFor(0.5);
  EXPECT_FALSE(roya.IsActive());
  EXPECT_FALSE(roya.GetButton()->interactable);
  EXPECT_NEAR(roya.friendName->color.a, SendOrReceiveLiveFriendPresenter::DeactivatedAlpha, 0.01f);
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{"anotherHeartSentToThisFriendToday"});
  EXPECT_TRUE(section->Rows()[1]->IsActive()) << "the friend not chosen is untouched";
}

TEST_F(LivesFriendsSectionTest, WithoutFriendsThePartSaysHowToGetSome) {
  VisitIdleMap();
  // The list is present but empty, which is different from a list whose friends are all still
  // pending.
  FriendsReadEarlier({});
  LivesPopupSendAndReceiveSection* section = OpenLives();
  ASSERT_NE(section, nullptr);
  EXPECT_TRUE(section->Rows().empty());
  EXPECT_TRUE(section->noFriendsText->ActiveSelf());
}

}  // namespace
}  // namespace tilvane::social::testing
