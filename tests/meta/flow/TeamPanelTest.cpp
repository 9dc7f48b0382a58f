// The team panel as the map's popups open it: the level gate, the connection and team-data gate, and the
// tab by membership.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "MetaSceneVisit.h"
#include "app/config/GroupFeatureConfig.h"
#include "app/states/GameStateManager.h"
#include "platform/backend/BackendTypes.h"
#include "server/ServerData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/screens/TeamPanelManager.h"
#include "ui/kit/PopupController.h"

namespace tilvane::meta {
namespace {

class TeamPanelTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
};

TEST_F(TeamPanelTest, TheLevelAndTheConnectionGateThePanelWhichOpensOnTheMembersTab) {
  struct Case {
    const char* name;
    int levelAboveActivation;
    bool connected, hasTeamData, inTeam;
    const char* opened;  // the tab, or "none"
    bool fetched;
  };
  const Case cases[] = {
      {"below the teams' level", -1, true, true, true, "none", false},
      {"without a connection", 0, false, true, true, "none", false},
      {"without team data, which is asked for", 0, true, false, true, "none", true},
      {"a member: the post-join tab", 0, true, true, true, "Chat", false},
      {"not a member: the pre-join tab", 5, true, true, false, "None", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Visit();
    auto& general = App<teams::TeamGeneralData>();
    general.HasTeamData = c.hasTeamData;
    general.HasFetchedTeamData = false;
    general.SetIsInTeam(c.inTeam);
    auto& server = App<server::ServerData>();
    server.Session.reset();
    if (c.connected) server.Session = backend::Session{.ExpireTime = std::numeric_limits<std::int64_t>::max()};
    App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(
        App<app::GroupFeatureConfig>().minRequiredLevelToShowIcon + c.levelAboveActivation);

    auto& manager = scene->Container().Resolve<teams::TeamPanelManager>();
    teams::TeamPanelController* panel = manager.CheckAndOpenTeamPanel(teams::TeamTab::None, teams::TeamTab::Chat);
    const std::string opened = panel == nullptr ? "none" : panel->Tab() == teams::TeamTab::Chat ? "Chat" : "None";
    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(manager.OpenPanel(), panel);
    EXPECT_EQ(general.HasFetchedTeamData, c.fetched);
    if (panel != nullptr) panel->ClosePopup();
    harness.RunFrames(60);
  }
}

}  // namespace
}  // namespace tilvane::meta
