// The automatic actions of a composed map visit: their list order, and the rules and runs that the idle map's
// choice meets through them.
#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/services/CoreMetaData.h"
#include "app/states/GameStateManager.h"
#include "live_events/ActionHandler.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SuperBallManager.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/SquidGameActionHandler.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/TypeName.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardData.h"

namespace tilvane::meta {
namespace {

std::string ShortName(const std::type_info& type) {
  const std::string name = di::TypeName(type);
  return name.substr(name.rfind(':') + 1);
}

class AutomaticActionsTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { root.StateManager().SetIsFirstEntranceInMeta(false); }

  AutomaticActionManager& Manager() { return scene->Container().Resolve<AutomaticActionManager>(); }
  template <class T>
  T& App() {
    return root.RootContext().Container().Resolve<T>();
  }
  // The type of the last item the map chose by itself, or "nothing".
  std::string Chosen() {
    const auto& choice = Manager().LastChoice();
    return choice ? choice->type.substr(choice->type.rfind(':') + 1) : "nothing";
  }
  // Enters the map and lets its first choice run.
  void VisitAndChoose() {
    Visit();
    harness.RunFor(0.2);
  }
};

TEST_F(AutomaticActionsTest, TheActionsAreListedInTheirTieBreakOrder) {
  Visit();
  std::vector<std::string> names;
  for (live_events::ActionHandler* handler : scene->Container().ResolveAll<live_events::ActionHandler>())
    names.push_back(ShortName(typeid(*handler)));
  const std::vector<std::string> expected = {
      "ShowAccountRetrievedActionHandler", "TutorialActionHandler", "NotificationActionHandler",
      "DecorationScenarioActionHandler", "SeasonPassActivationScenarioActionHandler",
      "SeasonPassFinishRewardsActionHandler", "RewardPassFinishRewardsActionHandler",
      "FashionGameActivationScenarioActionHandler", "OpenNLActionHandler", "SquidGameActionHandler",
      "NewSquidGameActionHandler", "DoubleCoinActivationScenarioActionHandler", "TeamChestMainPopupActionHandler",
      "DefaultStatePersistentJobAction", "NewMissionProgressAction", "RemoteTaskActionHandler",
      "LuckyWheelRemoteActionHandler", "LiveEventScenarioActionHandler", "SuperBallActivationMessageActionHandler",
      "RewardPassActivationScenraioActionHandler"};
  EXPECT_EQ(names, expected);
}

TEST_F(AutomaticActionsTest, TheAccountMessageWaitsForAChoiceItWinsAndOnlyThenClearsItsRequest) {
  storage::RewardData& reward = *App<storage::PlayerPrefsManager>().RewardData;
  reward.SetShowAccountRetrievedMessage(true);
  App<TutorialManager>().PendingMapTutorials = 1;
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "TutorialActionHandler") << "the tutorial (15) wins over the message (5)";
  EXPECT_TRUE(reward.ShowAccountRetrievedMessage()) << "losing the choice keeps the request";

  App<TutorialManager>().FinishTutorial();
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "ShowAccountRetrievedActionHandler");
  EXPECT_FALSE(reward.ShowAccountRetrievedMessage()) << "shown, the request is done";
  VisitAndChoose();
  EXPECT_NE(Chosen(), "ShowAccountRetrievedActionHandler");
}

TEST_F(AutomaticActionsTest, TheJobActionReleasesIntoTheNextChoiceOnlyWhileTheMapIsInDefault) {
  for (const bool leaveDefault : {false, true}) {
    SCOPED_TRACE(leaveDefault ? "the map leaves Default while the job runs" : "the map stays in Default");
    auto& superBall = App<live_events::SuperBallManager>();
    superBall.SetActivationMessageDue(true);
    superBall.ActivationMessagesShown = 0;
    Visit();
    int shows = 0;
    scene->Container().Resolve<DefaultStatePersistentJobManager>().RegisterConsecutiveJob([&shows] { ++shows; },
                                                                                          {1.0f, 0});
    harness.RunFor(0.2);
    EXPECT_EQ(Chosen(), "DefaultStatePersistentJobAction") << "the job (1000) goes before the message (900)";
    EXPECT_EQ(shows, 1);
    if (leaveDefault) States().SetCurrentState(MetaSceneState::Task);
    harness.RunFor(1.2);
    EXPECT_EQ(superBall.ActivationMessagesShown, leaveDefault ? 0 : 1);
    EXPECT_EQ(Chosen(), leaveDefault ? "DefaultStatePersistentJobAction" : "SuperBallActivationMessageActionHandler");
  }
}

TEST_F(AutomaticActionsTest, TheSquidGameComesBackInARunOnlyWhileItsTypeIsLifted) {
  App<live_events::SquidGameManager>().IsActive = true;
  auto& lifts = App<app::CoreMetaData>().ActionSessionLimitLifts;
  const std::type_index squid(typeid(SquidGameActionHandler));
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "SquidGameActionHandler");
  EXPECT_EQ(States().CurrentState(), MetaSceneState::SquidGame);

  VisitAndChoose();
  EXPECT_NE(Chosen(), "SquidGameActionHandler") << "once in the run";
  lifts.insert(squid);
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "SquidGameActionHandler") << "lifted by its feature";
  EXPECT_FALSE(lifts.contains(squid)) << "running takes the lift back";
  VisitAndChoose();
  EXPECT_NE(Chosen(), "SquidGameActionHandler");
}

}  // namespace
}  // namespace tilvane::meta
