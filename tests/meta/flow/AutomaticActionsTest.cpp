// The automatic actions of a composed map visit: their list order, and the rules and runs that the idle map's
// choice meets through them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "MetaSceneVisit.h"
#include "app/services/CoreMetaData.h"
#include "app/states/GameStateManager.h"
#include "live_events/ActionHandler.h"
#include "analytics/NotificationMessageManager.h"
#include "economy/shop/LuckyWheelManager.h"
#include "live_events/LiveEventScenariosManager.h"
#include "live_events/framework/LiveEvent.h"
#include "live_events/MissionsManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "ui/kit/SuperBallActivationController.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "meta/flow/DoubleCoinMetaManager.h"
#include "live_events/FashionGameManager.h"
#include "meta/flow/FashionGameMetaManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/NLMetaManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "meta/flow/SquidGameActionHandler.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/TypeName.h"
#include "storage/CoreGameData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "server/LiveEventConfigReceivers.h"
#include "platform/core/Clock.h"
#include "live_events/framework/LiveEventTime.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"
#include "storage/RewardData.h"
#include "storage/TeamData.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::meta {
namespace {

// An event that only queues story scenarios: the scenario queue keys its entries by event.
class ScenarioEvent final : public live_events::LiveEvent {
 public:
  // The event has no timing and no state, and its writers drop what they are given; it serves
  // purely as an identity for the scenario queue.
  std::optional<live_events::EventTiming> GetTiming() override { return std::nullopt; }
  std::optional<core::TimePoint> ReadActivationStartTime() override { return std::nullopt; }
  std::optional<core::TimePoint> ReadPostActiveStartTime() override { return std::nullopt; }
  live_events::EventState ReadEventState() override { return live_events::EventState::None; }
  void WriteActivationStartTime(std::optional<core::TimePoint>) override {}
  void WritePostActiveStartTime(std::optional<core::TimePoint>) override {}
  void WriteEventState(live_events::EventState) override {}
  // Both instances in the fixture report this same type, yet the queue must hold an entry for
  // each, so the type alone cannot tell the entries apart.
  live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::LavaQuest; }
};

std::string ShortName(const std::type_info& type) {
  const std::string name = di::TypeName(type);
  // Keeps what follows the last colon, so the names in the tests need no namespace.
  return name.substr(name.rfind(':') + 1);
}

// Enters the composed map with the real handlers and makes them due through their features' own
// data. App() reaches what belongs to the application and outlasts a visit, Scene() what belongs
// to the current map. Cases either let the visit make its choice and read Chosen(), or pick a
// handler with Action() and run it through the manager.
class AutomaticActionsTest : public fixtures::MetaSceneVisit {
 protected:
  // Past the first levels, so no first-level tutorial is due unless a test makes one.
  void SetUp() override {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(3);
  }

  // Two events, so that the queue can hold two scenarios of different priority at once.
  ScenarioEvent lowEvent, highEvent;

  // Looked up through the current `scene` on each call, so no manager is kept from one visit to
  // the next.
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
  template <class T>
  T& Scene() {
    return scene->Container().Resolve<T>();
  }
  // Matches the handler's own class, since typeid on a dereferenced polymorphic pointer gives the
  // dynamic type. Returns null when no bound handler has that name, which callers check before
  // using it.
  live_events::ActionHandler* Action(const std::string& name) {
    for (live_events::ActionHandler* handler : scene->Container().ResolveAll<live_events::ActionHandler>())
      if (ShortName(typeid(*handler)) == name) return handler;
    return nullptr;
  }
  // The season pass's schedule as the live configuration hands it over (running from a minute ago), with the
  // player past its unlock level.
  void StartSeasonPass() {
    const auto& config = App<app::SeasonPassConfigs>();
    App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(config.seasonPassUnlockLevelNumber + 1);
    // Read from the current core::Clock, so the schedule is placed around the game's own idea of
    // now.
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    // In seconds around now: the pre-start lies an hour back (3600), the start a minute back (60),
    // and the end and deadline a day ahead (86400), so the pass is running on arrival.
    block.preStartTime = now - 3600;
    block.startTime = now - 60;
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    App<server::LiveEventConfigReceivers>().seasonPass.SaveLiveEventData(block);
  }
  // Works as StartSeasonPass does and fills the same block type, but takes the unlock level from
  // the reward pass's configuration and hands the block to the reward pass's receiver.
  void StartRewardPass() {
    const auto& config = App<app::RewardPassConfigs>();
    App<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(config.seasonPassUnlockLevelNumber + 1);
    const std::int64_t now = live_events::ToUnixSeconds(core::Clock::Current().UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 3600;
    block.startTime = now - 60;
    block.endTime = block.deadline = now + 86400;
    block.duration = 24;
    App<server::LiveEventConfigReceivers>().rewardPass.SaveLiveEventData(block);
  }
  // Enters the map and lets its first choice run.
  void VisitAndChoose() {
    Visit();
    // Gives the visit's first choice time to get through its 50 ms wait and start its item.
    harness.RunFor(0.2);
  }
};

TEST_F(AutomaticActionsTest, TheActionsAreListedInTheirTieBreakOrder) {
  Visit();
  std::vector<std::string> names;
  for (live_events::ActionHandler* handler : scene->Container().ResolveAll<live_events::ActionHandler>())
    names.push_back(ShortName(typeid(*handler)));
  // The whole list is compared, so adding, removing or moving a binding fails here. The order
  // matters where priorities are equal: both finish-rewards actions have priority 10, and the
  // season pass's goes first by its place.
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

// Each action's rule, priority and Again flag as its feature's data make it eligible, and what its run does.
TEST_F(AutomaticActionsTest, EachActionWantsToRunWhenItsFeatureSaysAndDoesItsWork) {
  // One row per way of making a handler due, so a handler whose priority depends on the reason
  // appears twice: OpenNLActionHandler has priority 1 when its opening is due and 50 when its
  // scenario was just shown.
  struct Case {
    const char* handler;
    // Changes the feature's data after the visit has begun; before that the handler must not want
    // to run.
    std::function<void()> makeDue;
    std::int32_t priority;
    bool again;
    std::function<bool()> done;  // what the run did
  };
  // The order of the rows matters at the end: the loop's clean-up does not stop the two passes
  // once they are started, so their activation rows come last.
  const std::vector<Case> cases = {
      // After the visit's first check only the play-button, task-list-button and maps tutorials count.
      {"TutorialActionHandler", [this] { Scene<MetaSceneData>().ShouldShowPlayButtonTutorial = true; }, 15, true,
       [this] { return Scene<TutorialManager>().RunningTutorialName() == "PlayButtonTutorial" && Scene<MetaSceneData>().IsInTutorial(); }},
      {"NotificationActionHandler",
       [this] { App<analytics::NotificationMessageManager>().Notification = {analytics::NotificationType::GiftCode, "GIFT"}; },
       4, false, [] { return true; }},
      {"DecorationScenarioActionHandler", [this] { App<live_events::MissionsManager>().SetShouldGetDecorativeItem(true); }, 0,
       false, [this] { return !App<live_events::MissionsManager>().ShouldGetDecorativeItem(); }},
      // Rewards kept from an ended pass, none of which the canvas shows: granted at once and cleared.
      {"SeasonPassFinishRewardsActionHandler",
       [this] { App<storage::PlayerPrefsManager>().SeasonPassData->SetHasPostEventRewards(true); }, 10, true,
       [this] { return !App<live_events::SeasonPassManager>().HasFinishedEventRewards(); }},
      {"RewardPassFinishRewardsActionHandler",
       [this] { App<storage::PlayerPrefsManager>().RewardPassData->SetHasPostEventRewards(true); }, 10, true,
       [this] { return !App<live_events::RewardPassManager>().HasFinishedEventRewards(); }},
      {"FashionGameActivationScenarioActionHandler",
       [this] { App<live_events::FashionGameManager>().liveEventClientData.isActive = true; }, 4, false,
       [this] { return App<storage::PlayerPrefsManager>().FashionData->IsFashionGameActivationScenarioShown(); }},
      {"OpenNLActionHandler", [this] { Scene<NLMetaManager>().IsOpenDue = true; }, 1, false,
       [this] { return Scene<NLMetaManager>().Opened == 1; }},
      {"OpenNLActionHandler", [this] { App<live_events::NLManager>().IsScenarioJustShown = true; }, 50, false,
       [this] { return Scene<NLMetaManager>().Opened == 1; }},
      {"DoubleCoinActivationScenarioActionHandler", [this] { App<economy::DoubleCoinManager>().liveEventClientData.isActive = true; },
       3, false, [this] { return !Scene<DoubleCoinMetaManager>().ShouldShowActivationScenario(); }},
      {"TeamChestMainPopupActionHandler",
       [this] {
         // The row sets four things together: the event is active, the player is in a team, chest
         // data is saved, and the chest has been entered.
         App<teams::TeamChestManager>().liveEventClientData.isActive = true;
         App<teams::TeamGeneralData>().SetIsInTeam(true);
         App<teams::TeamChestData>().HasSavedData = true;
         App<storage::PlayerPrefsManager>().TeamData->SetHasEnteredTeamChest(true);
       },
       1, false, [] { return true; }},
      {"LuckyWheelRemoteActionHandler",
       [this] {
         auto& wheel = App<economy::LuckyWheelManager>();
         wheel.IsRemoteTaskActive = wheel.IsRemoteTaskReady = true;
       },
       5, false, [this] { return App<economy::LuckyWheelManager>().IsRemoteTaskSeen; }},
      {"LiveEventScenarioActionHandler",
       [this] {
         auto& scenarios = App<live_events::LiveEventScenariosManager>();
         // The lower priority is queued first, so reporting 77 shows that the queue goes by
         // priority and not by arrival. After the run, 3 is the next one left.
         scenarios.QueueScenario(lowEvent, {.taskNumber = 1, .actionPriority = 3}, nullptr, nullptr);
         scenarios.QueueScenario(highEvent, {.taskNumber = 1, .actionPriority = 77}, nullptr, nullptr);
       },
       77, true,
       [this] { return App<live_events::LiveEventScenariosManager>().GetNextScenarioPriority() == 3; }},
      {"SuperBallActivationMessageActionHandler",
       [this] { App<live_events::SuperBallManager>().SetEventState(true, {app::CoreLevelContext::Main}, 3, 3); },
       900, true, [this] { return !App<live_events::SuperBallManager>().CheckAndShowActivationCanvas(); }},
      // Last: the passes they start stay active for the rows after them.
      {"SeasonPassActivationScenarioActionHandler", [this] { StartSeasonPass(); }, 4, false,
       [this] { return App<storage::PlayerPrefsManager>().SeasonPassData->IsSeasonPassActivationScenarioShown(); }},
      {"RewardPassActivationScenraioActionHandler", [this] { StartRewardPass(); }, 4, false,
       [this] { return App<storage::PlayerPrefsManager>().RewardPassData->IsSeasonPassActivationScenarioShown(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    Visit();
    // Taken anew after each Visit(), from the container of the map now shown.
    live_events::ActionHandler* handler = Action(c.handler);
    ASSERT_NE(handler, nullptr);
    // Proves that the eligibility checked after makeDue() comes from makeDue() and is not left
    // over from the visit or an earlier row.
    EXPECT_FALSE(handler->ShouldRun()) << "a fresh player has nothing for it";
    c.makeDue();
    EXPECT_TRUE(handler->ShouldRun());
    EXPECT_EQ(handler->GetPriority(), c.priority);
    EXPECT_EQ(handler->ShouldRunMoreThanOncePerSession(), c.again);
    // Not forced, so the handler has to be eligible by its own rule; the type is passed at run
    // time because the row knows it by name.
    EXPECT_TRUE(Manager().RunAction(typeid(*handler), false));
    // An action that plays a task (the passes' scenarios) is done once the task has played through.
    EXPECT_TRUE(TapThrough(30, c.done));
    // Holds for the rows with `again` set too: being allowed to run repeatedly does not keep an
    // action out of the record.
    EXPECT_TRUE(Manager().IsActionShownInSession(*handler));
    // Back to a fresh player for the next row.
    Scene<TutorialManager>().FinishTutorial();
    // What the rows changed in the application outlasts the next Visit(), so it is undone here by
    // hand.
    App<analytics::NotificationMessageManager>().DisposeNotifData();
    App<live_events::NLManager>().IsScenarioJustShown = false;
    App<teams::TeamChestManager>().liveEventClientData.isActive = false;
    // Runs after each row, including those that queued no scenario. In the scenario row it also
    // takes out the entry of priority 3, which was still waiting.
    App<live_events::LiveEventScenariosManager>().RemoveScenario(lowEvent);
    App<live_events::LiveEventScenariosManager>().RemoveScenario(highEvent);
    // Takes back the earned ball, whose message would otherwise be able to compete at priority 900
    // in later rows.
    App<live_events::SuperBallManager>().ResetData();
    App<economy::LuckyWheelManager>().IsRemoteTaskActive = false;
    App<live_events::SeasonPassManager>().SetShouldShowFinishPopup(false);
    App<live_events::RewardPassManager>().SetShouldShowFinishPopup(false);
    // Without this, the second OpenNLActionHandler row would find the first one's record and its
    // shown-in-session check would prove nothing.
    App<app::CoreMetaData>().ShownActions.clear();
    // Frames pass on both sides of the close: first for what the run has started, then for the
    // closing itself, before the next row enters the map.
    harness.RunFrames(30);
    scene->Container().Resolve<PopupManager>().ClosePopups(true);
    harness.RunFrames(30);
  }
}

TEST_F(AutomaticActionsTest, TheAccountMessageWaitsForAChoiceItWinsAndOnlyThenClearsItsRequest) {
  // The saved record belongs to the application, so this reference stays good across the three
  // visits.
  storage::RewardData& reward = *App<storage::PlayerPrefsManager>().RewardData;
  reward.SetShowAccountRetrievedMessage(true);
  auto& prefs = App<storage::PlayerPrefsManager>();
  // Level 2 is among the first levels, so a tutorial is due and competes with the message.
  prefs.CoreGameData->SetCurrentLevel(2);
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "TutorialActionHandler") << "the tutorial (15) wins over the message (5)";
  EXPECT_TRUE(reward.ShowAccountRetrievedMessage()) << "losing the choice keeps the request";

  // Back past the first levels and with the running tutorial finished, nothing of the tutorial's
  // stands before the message.
  prefs.CoreGameData->SetCurrentLevel(3);
  Scene<TutorialManager>().FinishTutorial();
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
    // The first pass ends with the message seen; the reset makes the ball's message due again for
    // the second.
    superBall.ResetData();
    superBall.SetEventState(true, {app::CoreLevelContext::Main}, 3, 3);  // earned, not yet told
    Visit();
    int shows = 0;
    // Registered right after the visit begins, in time for its first choice, which is still to
    // come.
    scene->Container().Resolve<DefaultStatePersistentJobManager>().RegisterConsecutiveJob([&shows] { ++shows; },
                                                                                          {1.0f, 0});
    harness.RunFor(0.2);
    EXPECT_EQ(Chosen(), "DefaultStatePersistentJobAction") << "the job (1000) goes before the message (900)";
    EXPECT_EQ(shows, 1);
    // Changed after the job was chosen and before it ends, so the release finds the map outside
    // Default and leads to no further choice.
    if (leaveDefault) States().SetCurrentState(MetaSceneState::Task);
    // Together with the 0.2 s before, this reaches 1.4 s: past the job's 1.0 s and the 50 ms wait
    // of the choice that may follow.
    harness.RunFor(1.2);
    // The flag shows whether the message ran, so it must be set exactly when the map stayed in
    // Default.
    EXPECT_EQ(superBall.HasSeenActivationMessage(), !leaveDefault);
    EXPECT_EQ(Chosen(), leaveDefault ? "DefaultStatePersistentJobAction" : "SuperBallActivationMessageActionHandler");
  }
}

TEST_F(AutomaticActionsTest, TheSuperBallMessageShowsItsCanvasOnceAndLetsTheQueueGoOn) {
  auto& superBall = App<live_events::SuperBallManager>();
  superBall.ResetData();
  superBall.SetEventState(true, {app::CoreLevelContext::Main}, 3, 3);
  Visit();
  live_events::ActionHandler* handler = Action("SuperBallActivationMessageActionHandler");
  ASSERT_NE(handler, nullptr);
  // Started by type and not through the map's choice, so other items that may be due cannot take
  // its place.
  EXPECT_TRUE(Manager().RunAction(typeid(*handler), false));
  harness.RunFrames(2);
  auto canvases = harness.Engine().FindObjectsOfType<ui::SuperBallActivationController>();
  ASSERT_EQ(canvases.size(), 1u);
  // The message counts as seen as soon as its canvas is up, before the player continues.
  EXPECT_TRUE(superBall.HasSeenActivationMessage());
  EXPECT_FALSE(handler->IsHeld()) << "the canvas lies above the queue, which goes on";
  EXPECT_FALSE(handler->ShouldRun()) << "told once for this activation";
  // The canvas needs time to arrive, and Continue is pressed after that has been confirmed.
  harness.RunFor(2.0);
  ASSERT_TRUE(canvases.front()->HasArrived());
  canvases.front()->OnContinue();
  harness.RunFor(2.0);
  // Searched for again instead of asking the earlier list, whose pointers may refer to an object
  // that is gone by now.
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<ui::SuperBallActivationController>().empty());
}

TEST_F(AutomaticActionsTest, TheSquidGameComesBackInARunOnlyWhileItsTypeIsLifted) {
  // A week that started now and runs a day, as saved: the live configuration's arrival keeps it.
  auto& saved = App<storage::PlayerPrefsManager>().SquidGameData->LiveEventClientData();
  saved.isActive = true;
  // The saved start is kept as a binary date, unlike the passes' server blocks above, which carry
  // Unix seconds.
  saved.startTime = live_events::ToBinaryDate(core::Clock::Current().UtcNow());
  saved.duration = 24;
  // Called after the record is filled in, so that the manager starts from the saved week.
  App<live_events::SquidGameManager>().Initialize();
  // A reference to the application's own set: what the test inserts is what the choice sees, and
  // the removal made by a run shows up here.
  auto& lifts = App<app::CoreMetaData>().ActionSessionLimitLifts;
  const std::type_index squid(typeid(SquidGameActionHandler));
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "SquidGameActionHandler");
  EXPECT_EQ(States().CurrentState(), MetaSceneState::SquidGame);

  VisitAndChoose();
  EXPECT_NE(Chosen(), "SquidGameActionHandler") << "once in the run";
  // One lift allows one more run. The visit after this uses it up, and the last visit is held to
  // once in the run as before.
  lifts.insert(squid);
  VisitAndChoose();
  EXPECT_EQ(Chosen(), "SquidGameActionHandler") << "lifted by its feature";
  EXPECT_FALSE(lifts.contains(squid)) << "running takes the lift back";
  VisitAndChoose();
  EXPECT_NE(Chosen(), "SquidGameActionHandler");
}

}  // namespace
}  // namespace tilvane::meta
