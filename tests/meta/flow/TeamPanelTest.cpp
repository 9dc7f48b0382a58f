// The team panel as the map opens it: through the map's popup queue once the membership check of the visit
// has finished, and the group connection error before that.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MetaSceneVisit.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TeamPopupHandlers.h"
#include "meta/flow/MetaSceneData.h"
#include "app/states/GameStateManager.h"
#include "platform/backend/BackendTypes.h"
#include "platform/engine/GameObject.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ReferralData.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/gui/Button.h"
#include "teams/screens/JoinTeamTabController.h"
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPreJoinPopupController.h"
#include "teams/screens/TeamPanelManager.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamStorageManager.h"

namespace tilvane::meta {
namespace {

class TeamPanelTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    SkipMapTutorials();
  }
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
};

TEST_F(TeamPanelTest, TheMapsQueueShowsThePanelOnceTheVisitsMembershipCheckHasFinished) {
  auto& config = App<teams::TeamConfig>();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(config.minLevelTeamEntry + 1);
  auto& general = App<teams::TeamGeneralData>();
  general.IsTeamFeatureInitialized = false;
  auto& storage = App<teams::TeamStorageManager>();
  ASSERT_TRUE(harness.RunUntil([&] { return storage.HasFetchedTeamData(); }, 600)) << "the start-up read of the team record";
  auto& server = App<server::ServerData>();
  const auto signedIn = server.Session;  // the game's own guest session on the embedded backend
  server.Session.reset();
  Visit();
  scene->Container().Resolve<MetaSceneData>().IsJoinTeamShown = true;  // the invitation is another test's
  harness.RunFor(0.3);
  scene->Container().Resolve<PopupManager>().ClosePopups(true);  // and the events' popups of this level
  harness.RunFor(1.0);
  auto& manager = scene->Container().Resolve<teams::TeamPanelManager>();
  manager.CheckAndOpenTeamPanel(teams::TeamTab::None, teams::TeamTab::None);
  harness.RunFrames(5);

  server.Session = signedIn ? signedIn : backend::Session{.ExpireTime = std::numeric_limits<std::int64_t>::max()};
  ASSERT_TRUE(harness.RunUntil([&] { return general.IsTeamFeatureInitialized; }, 600));
  manager.CheckAndOpenTeamPanel(teams::TeamTab::None, teams::TeamTab::None);
  ASSERT_TRUE(harness.RunUntil([&] { return manager.OpenPanel() != nullptr; }, 600));
  EXPECT_TRUE(manager.OpenPanel()->preJoinTeamGameObjects.front()->ActiveSelf()) << "a player without a team";
  manager.OpenPanel()->ClosePopup();
  harness.RunFrames(60);
}

// A player without a team at the entry level is invited once the visit's membership check has finished; the
// invitation's join button opens the team panel on its Join page.
TEST_F(TeamPanelTest, ThePreJoinInvitationShowsByItselfAndItsJoinButtonOpensTheJoinPage) {
  auto& config = App<teams::TeamConfig>();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(config.minLevelTeamEntry);
  // The map's referral tutorial of this level would hold the map's popups until its button is tapped.
  App<storage::PlayerPrefsManager>().ReferralData->SetIsMetaTutorialShown(true);
  auto& server = App<server::ServerData>();
  const auto signedIn = server.Session;  // the game's own guest session on the embedded backend
  server.Session.reset();
  Visit();
  server.Session = signedIn ? signedIn : backend::Session{.ExpireTime = std::numeric_limits<std::int64_t>::max()};
  auto& general = App<teams::TeamGeneralData>();
  ASSERT_TRUE(harness.RunUntil([&] { return general.IsTeamFeatureInitialized; }, 600))
      << "connected " << server.IsConnected();
  auto& popups = scene->Container().Resolve<PopupManager>();
  popups.ClosePopups(true);  // the visit's own popups of this level
  harness.RunFor(1.0);
  TeamPreJoinPopupHandler* found = nullptr;
  for (PopupHandler* each : scene->Container().ResolveAll<PopupHandler>())
    if (auto* preJoin = dynamic_cast<TeamPreJoinPopupHandler*>(each)) found = preJoin;
  ASSERT_NE(found, nullptr);
  TeamPreJoinPopupHandler& handler = *found;
  EXPECT_TRUE(handler.ShouldShowAutomatically()) << "a player without a team, checked, at the entry level";
  popups.ShowPopup<TeamPreJoinPopupHandler>(true);
  auto invitation = [&]() -> teams::TeamPreJoinPopupController* {
    return harness.Engine().FindObjectOfType<teams::TeamPreJoinPopupController>();
  };
  ASSERT_TRUE(harness.RunUntil([&] { return invitation() != nullptr; }, 600)) << "no invitation";
  EXPECT_FALSE(handler.ShouldShowAutomatically()) << "once";
  EXPECT_TRUE(scene->Container().Resolve<MetaSceneData>().IsJoinTeamShown);
  harness.RunFor(1.0);  // its entrance
  teams::TeamPreJoinPopupController* popup = invitation();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->joinButton, nullptr);
  popup->joinButton->OnPointerClick(engine::PointerEventData{});
  auto& manager = scene->Container().Resolve<teams::TeamPanelManager>();
  ASSERT_TRUE(harness.RunUntil([&] { return manager.OpenPanel() != nullptr; }, 1200));
  harness.RunFrames(5);
  teams::TeamPanelController& panel = *manager.OpenPanel();
  EXPECT_TRUE(panel.preJoinTeamGameObjects.front()->ActiveSelf());
  auto* join = panel.gameObject().GetComponentInChildren<teams::JoinTeamTabController>(true);
  ASSERT_NE(join, nullptr);
  EXPECT_TRUE(join->parent->ActiveSelf()) << "the Join page shows";
  panel.ClosePopup();
  harness.RunFrames(60);
}

}  // namespace
}  // namespace tilvane::meta
