// The team feature's part of each map visit: the signals of the team screens, the scene's own request
// classes and state, and the pre-join invitation.
#include <gtest/gtest.h>

#include <tuple>

#include "MetaSceneVisit.h"
#include "app/states/GameStateManager.h"
#include "platform/di/SignalBus.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/TeamLeaderboardNetwork.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/state/TeamSignals.h"

namespace tilvane::meta {
namespace {

// App resolves from the root container, which exists before a visit, while Scene reads the
// container of the current visit and so needs Visit() to have run first.
class TeamSceneTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
};

TEST_F(TeamSceneTest, AVisitDeclaresTheTeamSignalsAndHasItsOwnRequestClasses) {
  Visit();
  auto& bus = Scene<di::SignalBus>();
  std::size_t declared = 0;
  // The default-built tuple serves only to unpack the signal types. The fold adds 1 for each type
  // the bus knows and 0 for the others, so 17 means that the whole list is declared.
  std::apply([&](auto... signals) { ((declared += bus.IsDeclared<decltype(signals)>()), ...); }, teams::TeamSignalList{});
  EXPECT_EQ(declared, 17u);
  EXPECT_EQ(std::tuple_size_v<teams::TeamSignalList>, 17u);
  EXPECT_NO_THROW(bus.Fire(teams::TeamLoading{true})) << "no listener: nothing happens";
  EXPECT_NO_THROW(bus.Fire<teams::AvatarTeamSelected>());

  // The cast brings both addresses to the same interface type, because a base part can lie at
  // another address than its whole object.
  EXPECT_NE(&Scene<teams::IGetTeamMembers>(), static_cast<teams::IGetTeamMembers*>(&App<teams::GetMembersNetwork>()));
  EXPECT_NE(&Scene<teams::TeamLeaderboardNetwork>(), &App<teams::TeamLeaderboardNetwork>());
  EXPECT_FALSE(Scene<teams::PlayerTeamCurrentData>().Team);

  // The pointer belongs to the first visit and must not be used after the second one, so the check
  // below resolves the data again.
  auto* first = &Scene<teams::PlayerTeamCurrentData>();
  first->Team.emplace();
  Visit();
  EXPECT_FALSE(Scene<teams::PlayerTeamCurrentData>().Team) << "each visit starts with an empty membership";
}

TEST_F(TeamSceneTest, ThePreJoinInvitationWaitsForTheMembershipCheckAndTheEntryLevel) {
  Visit();
  auto& world = Scene<teams::TeamMetaWorldManager>();
  auto& general = App<teams::TeamGeneralData>();
  const int entry = App<teams::TeamConfig>().MinLevelTeamEntry();
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(entry);
  // The level already stands at the entry value here, so the unfinished check alone explains the
  // refusal.
  general.IsTeamFeatureInitialized = false;
  EXPECT_FALSE(world.ShouldShowPreJoinPopup()) << "before the membership check";
  general.IsTeamFeatureInitialized = true;
  general.SetIsInTeam(false);
  EXPECT_TRUE(world.ShouldShowPreJoinPopup());
  general.SetIsInTeam(true);
  EXPECT_FALSE(world.ShouldShowPreJoinPopup()) << "a member";
  general.SetIsInTeam(false);
  // Everything else still allows the invitation, so a level of entry - 1 isolates the lower bound.
  App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(entry - 1);
  EXPECT_FALSE(world.ShouldShowPreJoinPopup()) << "below the entry level";
}

}  // namespace
}  // namespace tilvane::meta
