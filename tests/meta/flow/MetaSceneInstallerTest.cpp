/*
 * Builds the whole map scene in a test harness, visit by visit, under one application root, and
 * checks what the player would get: the opening state, popups, tasks, sounds and map objects.
 * Visit composes a scene container with its own state machine, popup queue and scene data, while
 * the root's services and saved preferences carry over from one visit to the next. Tests that need
 * the idle map clear the first-entrance flag before Visit, since the splash would open otherwise.
 * Time passes through the harness, so checks on popups and scripts come after a set number of
 * frames or seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/config/UIPrefabs.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LevelsComingSoonPopupHandler.h"
#include "meta/flow/ObjectVariationPopupHandler.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/LiveEventScreens.h"
#include "platform/gui/Text.h"
#include "meta/flow/MapPopupHandler.h"
#include "meta/flow/MetaGameDependencyResolver.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/PointerSimulation.h"
#include "server/ServerData.h"
#include "ui/kit/ErrorPopupController.h"
#include "ui/kit/SaveProgressPopupController.h"
#include "support/Harness.h"
#include "MetaSceneVisit.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/TeamPopupHandlers.h"

namespace tilvane::meta {
namespace {

// The map scene composed under the real application-wide context, as each visit of the map makes it.
class MetaSceneInstallerTest : public fixtures::MetaSceneVisit {
 protected:
  void SetUp() override { SkipMapTutorials(); }
};

TEST_F(MetaSceneInstallerTest, BindsTheStateMachineFirstAndTheHandlersInTheirListOrder) {
  Visit();
  // The state machine is initialised before the splash actions, so the splash it makes finds them ready.
  const std::vector<std::string> order = scene->InitializationOrder();
  ASSERT_FALSE(order.empty());
  EXPECT_NE(order.front().find("MetaGameStateManager"), std::string::npos) << order.front();
  // Only presence needs checking here: the front of the list is already known to be the state
  // machine, so any later match comes after it.
  const auto splash = std::find_if(order.begin(), order.end(),
                                   [](const std::string& name) { return name.find("SplashActionsManager") != std::string::npos; });
  EXPECT_NE(splash, order.end()) << "the splash actions are initialised";

  std::vector<const std::type_info*> handlers;
  // Dereferencing inside typeid gives each handler's own class rather than PopupHandler, so the
  // list records concrete types in resolve order.
  for (PopupHandler* handler : scene->Container().ResolveAll<PopupHandler>()) handlers.push_back(&typeid(*handler));
  // The catalogue's order is the queue's tie-break among equal priorities.
  const std::vector<const std::type_info*> expected{
      &typeid(LivesPopupHandler), &typeid(SettingsPopupHandler), &typeid(RatingPopupHandler),
      &typeid(SpecialOfferPopupHandler), &typeid(ExitConfirmationPopupHandler), &typeid(IslandTreasurePopupHandler),
      &typeid(DailyRewardPopupHandler), &typeid(NewPowerUpPopupHandler), &typeid(FreeLifeAdPopupHandler),
      &typeid(RainbowAdPopupHandler), &typeid(FreeGemAdPopupHandler), &typeid(ChainOfferPopupHandler),
      &typeid(ParrotPopupHandler), &typeid(TaskListPopupHandler), &typeid(ObjectVariationPopupHandler),
      &typeid(CatProgressionEventPopupHandler), &typeid(CatSagaPopupHandler), &typeid(SeasonPassActivationPopupHandler),
      &typeid(RewardPassActivationPopupHandler), &typeid(SeasonPassPopupHandler), &typeid(RewardPassPopupHandler),
      &typeid(SeasonPassReadyRewardsPopupHandler), &typeid(RewardPassReadyRewardsPopupHandler), &typeid(SeasonPassFinishPopupHandler),
      &typeid(RewardPassFinishPopupHandler), &typeid(UpdatePopupHandler), &typeid(PiggyBankPopupHandler),
      &typeid(PiggyBankInfoPopupHandler), &typeid(WelcomeBackPopupHandler), &typeid(LuckyWheelPopupHandler),
      &typeid(PrizeInBoxPopupHandler), &typeid(DoubleCoinPopupHandler), &typeid(EndlessTreasurePopupHandler),
      &typeid(FashionGameActivationPopupHandler), &typeid(NLMainPopupHandler), &typeid(MissionsPopupHandler),
      &typeid(DoubleOfferPopupHandler), &typeid(DecorativeDoubleOfferPopupHandler), &typeid(LuckyBetPopupHandler),
      &typeid(ProgressiveDiscountPopupHandler), &typeid(RocketCannonPopupHandler), &typeid(NewProfileUnlockedPopupHandler),
      &typeid(BanPopupHandler), &typeid(LetterPopupHandler), &typeid(MapAreaCompletedPopupHandler),
      &typeid(WardrobePopupHandler), &typeid(WardrobeActivationPopupHandler), &typeid(MedalRaceMainPopupHandler),
      &typeid(MedalRaceActivationPopupHandler), &typeid(MedalRacePreActivationPopupHandler), &typeid(SquidGamePreActivationPopupHandler),
      &typeid(SquidGamePopupHandler), &typeid(NewSquidGamePreActivationPopupHandler), &typeid(TeamsTournamentActivationPopupHandler),
      &typeid(TeamsTournamentJoinTeamPopupHandler), &typeid(TeamsTournamentMainPopupHandler), &typeid(TeamsTournamentReminderPopupHandler),
      &typeid(TeamChestActivationPopupHandler), &typeid(TeamChestJoinTeamPopupHandler), &typeid(TeamChestMainPopupHandler),
      &typeid(DecorativeItemsOfferPopupHandler), &typeid(ReferralPopupHandler), &typeid(ReferralEnterCodePopupHandler),
      &typeid(LevelsComingSoonPopupHandler), &typeid(AlternativePaymentNotifPopupHandler), &typeid(FashionOfferPopupHandler),
      &typeid(StarInfoPopupHandler), &typeid(TeamPopupHandler), &typeid(TeamPanelInfoPopupHandler),
      &typeid(TeamPreJoinPopupHandler), &typeid(KnightRaceActivationPopupHandler), &typeid(KnightRaceMainPopupHandler),
      &typeid(KnightRaceInfoPopupHandler), &typeid(NewMissionActivationPopupHandler), &typeid(NewMissionRewardsPopupHandler),
      &typeid(MapPopupHandler), &typeid(InstantShowDownPopupHandler), &typeid(InstantShowDownInfoPopupHandler),
      &typeid(LiveEventPopupHandler), &typeid(SpaceRaceActivationPopupHandler), &typeid(SpaceRaceMainPopupHandler),
      &typeid(SpaceRaceInfoPopupHandler), &typeid(LiveEventInfoPopupHandler)};
  // Stops on a wrong count before the element comparison. A handler added to the scene needs both
  // this number and its place in the list above changed.
  ASSERT_EQ(handlers.size(), 83u);
  EXPECT_EQ(handlers, expected);
}

TEST_F(MetaSceneInstallerTest, TheRunsFirstVisitOpensOnTheSplashAndEveryLaterOneOnDefault) {
  Visit();
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Splash);
  EXPECT_NE(harness.Engine().FindObjectOfType<app::MetaSceneSplashController>(true), nullptr);
  EXPECT_FALSE(root.StateManager().IsFirstEntranceInMeta());

  // Marks the data of the first visit only. The second Visit composes a new container whose data
  // starts out false, while the used-up first-entrance flag lives in the root and persists.
  scene->Container().Resolve<MetaSceneData>().IsRainbowAdPopupShown = true;
  Visit();
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
  EXPECT_FALSE(scene->Container().Resolve<MetaSceneData>().IsRainbowAdPopupShown) << "each visit starts afresh";
}

// The splash's sign-in button, pressed through the UI hub as the game wires it: a session keeps the progress
// (the save-progress popup), no session is told of the network.
TEST_F(MetaSceneInstallerTest, TheSplashsSignInOpensTheSaveProgressPopupWithASessionAndTheNetworkErrorWithout) {
  engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
  Visit();
  auto* splash = harness.Engine().FindObjectOfType<app::MetaSceneSplashController>(true);
  ASSERT_NE(splash, nullptr);
  splash->buttonsContainer->SetActive(true);
  splash->loginButtonContainer->SetActive(true);
  auto& server = root.Container().Resolve<server::ServerData>();
  harness.Frame();

  server.IsAuthenticatedGuest = false;
  server.IsAuthenticatedUser = false;
  // Requiring Clicked matters for the next check: a press that never reached the button would also
  // leave no save-progress popup.
  ASSERT_EQ(gui::Click(splash->loginButton->gameObject()), gui::ClickResult::Clicked);
  EXPECT_EQ(harness.Engine().FindObjectOfType<ui::SaveProgressPopupController>(true), nullptr);
  EXPECT_NE(harness.Engine().FindObjectOfType<ui::ErrorPopupController>(true), nullptr) << "the network error";

  harness.RunFor(0.6);  // the hub keeps buttons inert for half a second after a press
  // One of the two flags is enough: IsAuthenticatedUser stays false, so a guest session alone
  // opens the save-progress popup.
  server.IsAuthenticatedGuest = true;
  ASSERT_EQ(gui::Click(splash->loginButton->gameObject()), gui::ClickResult::Clicked);
  EXPECT_NE(harness.Engine().FindObjectOfType<ui::SaveProgressPopupController>(true), nullptr);
}

TEST_F(MetaSceneInstallerTest, LevelStatusHoldsTheMapUntilThePreLevelPopupClosesWithoutPlay) {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  Visit();
  States().ChangeState(MetaSceneState::LevelStatus);
  auto* popup = harness.Engine().FindObjectOfType<level::PreLevelPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetCoreLevelContext(), app::CoreLevelContext::Main);
  // Opening the popup does not end the state; it is ClosePopup, followed by a second of running
  // time, that takes the map back to Default.
  EXPECT_EQ(States().CurrentState(), MetaSceneState::LevelStatus);
  popup->ClosePopup();
  harness.RunFor(1.0);
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
  EXPECT_EQ(harness.Engine().FindObjectOfType<level::PreLevelPopupController>(), nullptr);
  EXPECT_EQ(root.CurrentState(), app::GameState::Map);
}

// An event's popup, asked for by the application-wide popup list, opens through the map's popup queue while
// the map is shown; without a map scene nothing opens.
TEST_F(MetaSceneInstallerTest, ALiveEventsPopupOpensOnTheMapThroughItsQueue) {
  // A minimal event that answers from its own members. It lives on the test's stack while the
  // popup list belongs to the root, which outlives it, so the test removes the registration before
  // it ends.
  class PopupEvent final : public live_events::GeneralLiveEvent<live_events::GeneralLiveEventRemoteData> {
   public:
    const LocalData& GetLocalData() override { return local; }
    void SetLocalData(LocalData data) override { local = std::move(data); }
    const app::GeneralLiveEventConfig& GetConfig() override { return config; }
    live_events::LiveEventType GetEventType() const override { return live_events::LiveEventType::LavaQuest; }
    LocalData local;
    app::GeneralLiveEventConfig config;
  } event;
  auto& popups = root.Container().Resolve<live_events::LiveEventPopupsManager>();
  auto& screens = root.Container().Resolve<live_events::LiveEventScreens>();
  popups.RegisterPopup(event, live_events::LiveEventPopupData{"The lava rises", "", "Go", "", "", {}}, 5);

  root.StateManager().SetIsFirstEntranceInMeta(false);
  Visit();
  ASSERT_EQ(States().CurrentState(), MetaSceneState::Default);
  EXPECT_TRUE(screens.IsInMapState());
  // The request goes to the root's list and needs running time to reach the map's queue, open the
  // popup and turn the state from Default to Popup.
  popups.ShowPopup(event);
  harness.RunFor(0.5);
  auto* popup = harness.Engine().FindObjectOfType<live_events::LiveEventPopupController>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->textRTLTMP->GetText(), "The lava rises");
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Popup);
  EXPECT_FALSE(screens.IsInMapState()) << "a popup is on the map";

  // The scene's objects go first, while the container that served them still exists; the container
  // follows, and the root's screens object must then report itself detached.
  DestroySceneObjects();
  scene.reset();
  EXPECT_FALSE(screens.IsAttached()) << "the map's side leaves with its scene";
  popups.RemovePopup(event);
}

TEST_F(MetaSceneInstallerTest, AFactoryWithoutItsTemplateIsAnErrorNamingTheField) {
  // The fields are those of the root's own UIPrefabs, so an edit here is what the next Visit reads
  // when it composes the scene.
  auto& prefabs = root.Container().Resolve<app::UIPrefabs>();
  struct Case {
    std::string* field;
    std::string value;
    const char* named;
  };
  const std::vector<Case> cases{{&prefabs.LivesPopup, "", "UIPrefabs.LivesPopup"},
                                {&prefabs.secondarySplash, "UI/NoSuchTemplate", "UIPrefabs.secondarySplash"}};
  for (const Case& c : cases) {
    // Put back after each case, because the root is shared by both: with LivesPopup still broken,
    // the second Visit could report that field instead of secondarySplash.
    const std::string kept = *c.field;
    *c.field = c.value;
    try {
      Visit();
      ADD_FAILURE() << c.named << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    *c.field = kept;
  }
}

}  // namespace
}  // namespace tilvane::meta

namespace tilvane::meta {
namespace {

TEST_F(MetaSceneInstallerTest, TheServiceAccessPointGivesTheVisitsServicesAndNothingOnceTheVisitEnds) {
  EXPECT_EQ(MetaGameDependencyResolver::GetInstance(), nullptr);
  Visit();
  harness.Frame();
  MetaGameDependencyResolver* resolver = MetaGameDependencyResolver::GetInstance();
  ASSERT_NE(resolver, nullptr);
  // Addresses are compared, so the resolver has to hand out the very objects of this visit's
  // container and not equal copies.
  EXPECT_EQ(resolver->GetMetaGameStateManager(), &States());
  EXPECT_EQ(resolver->GetPopupManager(), &scene->Container().Resolve<PopupManager>());
  EXPECT_NE(resolver->GetMapObjectsManager(), nullptr);

  scene.reset();
  EXPECT_EQ(MetaGameDependencyResolver::GetInstance(), nullptr) << "a map that has gone hands out nothing";
  // A second visit shows that the access point is filled again and now leads to the new state
  // machine, not to the one destroyed with the first scene.
  Visit();
  harness.Frame();
  ASSERT_NE(MetaGameDependencyResolver::GetInstance(), nullptr);
  EXPECT_EQ(MetaGameDependencyResolver::GetInstance()->GetMetaGameStateManager(), &States());
}

TEST_F(MetaSceneInstallerTest, ATaskStartedWithinASecondOfTheLastKeepsItsFastForwardControl) {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  Visit();
  // The task's part ends at once, so each entry into Task comes straight back to Default.
  States().ChangeState(MetaSceneState::Task);
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
  FastForwardController* first = harness.Engine().FindObjectOfType<FastForwardController>(true);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(scene->Container().Resolve<CameraMotionController>().IsLocked()) << "leaving unlocks the camera";

  // Half a second is inside the one-second limit, so the second entry into Task finds the control
  // of the first and keeps it: same pointer. The 1.5 seconds run afterwards pass the limit with no
  // new task, and the control goes.
  harness.RunFor(0.5f);
  States().ChangeState(MetaSceneState::Task);
  EXPECT_EQ(harness.Engine().FindObjectOfType<FastForwardController>(true), first);

  harness.RunFor(1.5f);
  EXPECT_EQ(harness.Engine().FindObjectOfType<FastForwardController>(true), nullptr)
      << "a second on the idle map removes the control";
}

TEST_F(MetaSceneInstallerTest, TheSquidGameAsksANamelessPlayerForANameFirst) {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  Visit();
  States().ChangeState(MetaSceneState::SquidGame);
  // Set when the state is entered, even though the name popup comes before the game.
  EXPECT_TRUE(scene->Container().Resolve<MetaSceneData>().IsSquidGameShown);
  NameInputPopupController* nameInput = harness.Engine().FindObjectOfType<NameInputPopupController>(true);
  ASSERT_NE(nameInput, nullptr);
  EXPECT_EQ(nameInput->Type(), NameInputType::Player);
  EXPECT_TRUE(nameInput->IsForce());
  EXPECT_FALSE(nameInput->IsInTask());
}

}  // namespace
}  // namespace tilvane::meta

#include "app/services/CoroutineHandler.h"
#include "app/services/IsolateModeManager.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MapItemPreviewState.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "meta/flow/SquidGameState.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/di/EngineBindings.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/UserData.h"

namespace tilvane::meta {
namespace {

// Adds both ways of starting a clip, so the count holds whichever one the map uses.
std::size_t PreloadSounds() {
  return audio::AudioOutput::Recorder().Count(audio::AudioEventType::Play, "preloadMeta") +
         audio::AudioOutput::Recorder().Count(audio::AudioEventType::PlayOneShot, "preloadMeta");
}

TEST_F(MetaSceneInstallerTest, TheMapsPreloadSoundPlaysOnTheFirstIdleMapOfEachSceneLoad) {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  // The recorder is reached through a static call and may hold sounds from before this test, which
  // would spoil the exact counts.
  audio::AudioOutput::Recorder().Clear();
  Visit();
  // A count kept per entry would give 3 here and 4 after the next Visit; one kept per scene load
  // gives 1 and then 2.
  States().ChangeState(MetaSceneState::Task);  // comes straight back to Default
  States().ChangeState(MetaSceneState::Task);
  EXPECT_EQ(PreloadSounds(), 1u) << "three idle-map entries of one load";
  Visit();
  EXPECT_EQ(PreloadSounds(), 2u) << "the next load plays it again";
}

TEST_F(MetaSceneInstallerTest, TheIdleMapShowsItsQueueOutsideTheGeneralIsolateModeOnly) {
  for (bool isolated : {false, true}) {
    SCOPED_TRACE(isolated ? "isolated" : "not isolated");
    root.StateManager().SetIsFirstEntranceInMeta(false);
    // Set in the root before the scene is composed; it outlives the visit, so the last line of the
    // test turns it off again.
    root.Container().Resolve<app::IsolateModeManager>().IsGeneralIsolateModeActive = isolated;
    Visit();
    PopupManager& popups = scene->Container().Resolve<PopupManager>();
    ASSERT_TRUE(popups.QueuePopup<LivesPopupHandler>());
    // The map is already in Default, where the visit opened; the state is requested again once a
    // popup is waiting in the queue.
    States().ChangeState(MetaSceneState::Default);
    harness.RunFrames(2);
    if (isolated) {
      // Isolation holds the popup back without dropping it: nothing is current, yet the queue
      // still counts 1.
      EXPECT_EQ(popups.GetCurrentPopup(), nullptr);
      EXPECT_EQ(popups.GetQueuedPopupsCount(), 1);
      EXPECT_EQ(States().CurrentState(), MetaSceneState::Default);
    } else {
      ASSERT_NE(popups.GetCurrentPopup(), nullptr);
      EXPECT_EQ(typeid(*popups.GetCurrentPopup()), typeid(LivesPopupHandler));
      EXPECT_EQ(States().CurrentState(), MetaSceneState::Popup);
      // Closed before the loop goes on, since the next pass replaces this scene with a new visit.
      popups.ClosePopups(true);
    }
  }
  root.Container().Resolve<app::IsolateModeManager>().IsGeneralIsolateModeActive = false;
}

// Counts requests to open instead of opening the screen, so a test can tell none, one and repeated
// openings apart.
class RecordingSquidGame final : public SquidGameMetaManager {
 public:
  void OpenPopup() override { ++opened; }
  int opened = 0;
};
class RecordingNewSquidGame final : public NewSquidGameMetaManager {
 public:
  void OpenPopup() override { ++opened; }
  int opened = 0;
};
// Keeps the argument of every Close in order, so both the number of calls and whether each was
// immediate can be checked.
class RecordingPreview final : public MapItemPreviewManager {
 public:
  bool Close(bool immediately) override {
    closes.push_back(immediately);
    return true;
  }
  std::vector<bool> closes;
};

// One state object at a time over the application's real services, with the map managers it calls
// replaced by recording ones.
class MapStateObjectsTest : public MetaSceneInstallerTest {
 protected:
  // The state objects are bound in a container of their own whose parent is the root's. What they
  // need and is not bound here, such as preferences, comes from the root, while the three managers
  // are found here first.
  MapStateObjectsTest() {
    root.StateManager().SetIsFirstEntranceInMeta(false);
    Visit();  // the map's templates are registered
    const auto& prefabs = root.Container().Resolve<app::UIPrefabs>();
    // Bound by instance, so the tests read the same data and managers that the states work on.
    container.Bind<MetaSceneData>().FromInstance(data);
    container.Bind<SquidGameMetaManager>().FromInstance(squid);
    container.Bind<NewSquidGameMetaManager>().FromInstance(newSquid);
    container.Bind<MapItemPreviewManager>().FromInstance(preview);
    container.BindFactory<NameInputPopupController::Factory>().FromComponentInNewTemplate(prefabs.NameInputPopup);
    container.BindFactory<MapItemPreviewController::Factory>().FromComponentInNewTemplate(
        prefabs.mapItemPreviewController);
    container.Bind<SquidGameState>().AsSingle();
    container.Bind<NewSquidGameState>().AsSingle();
    container.Bind<MapItemPreviewState>().AsSingle();
  }
  storage::PlayerPrefsManager& Prefs() { return root.Container().Resolve<storage::PlayerPrefsManager>(); }

  MetaSceneData data;
  RecordingSquidGame squid;
  RecordingNewSquidGame newSquid;
  RecordingPreview preview;
  // Comes last among the members, so it is destroyed before the data and managers bound into it;
  // its parent belongs to the base fixture and outlives it.
  di::DiContainer container{&root.Container()};
};

TEST_F(MapStateObjectsTest, TheNewSquidGameOpensThreeFramesAfterItsEntry) {
  Prefs().SettingsData->SetPlayerName("Tara");
  container.Resolve<NewSquidGameState>().Initialize();
  EXPECT_TRUE(data.IsNewSquidGameShown);
  // Tests the delay from both sides. One frame short of OpenDelayFrames nothing has opened, the
  // next frame brings the count to 1, and five more frames leave it at 1, so the opening does not
  // repeat.
  harness.RunFrames(NewSquidGameState::OpenDelayFrames - 1);
  EXPECT_EQ(newSquid.opened, 0);
  harness.RunFrames(1);
  EXPECT_EQ(newSquid.opened, 1);
  harness.RunFrames(5);
  EXPECT_EQ(newSquid.opened, 1);
}

TEST_F(MapStateObjectsTest, APlayerBannedFromTheLeaderboardsSeesNoSquidGame) {
  Prefs().UserData->SetIsBannedFromLeaderBoard(true);
  container.Resolve<SquidGameState>().Initialize();
  container.Resolve<NewSquidGameState>().Initialize();
  // Lets frames pass before looking, since the new game opens late and an immediate check would
  // find nothing even if an opening were on its way.
  harness.RunFrames(5);
  EXPECT_EQ(squid.opened + newSquid.opened, 0);
  EXPECT_FALSE(data.IsSquidGameShown);
  EXPECT_FALSE(data.IsNewSquidGameShown);
  EXPECT_EQ(harness.Engine().FindObjectOfType<NameInputPopupController>(true), nullptr) << "nor is asked a name";

  Prefs().UserData->SetIsBannedFromLeaderBoard(false);
  Prefs().SettingsData->SetPlayerName("Tara");
  // The same single state object is entered again and now goes ahead, so the ban is read at each
  // entry. No frame runs before the check: the opening happens inside Initialize.
  container.Resolve<SquidGameState>().Initialize();
  EXPECT_EQ(squid.opened, 1) << "a named player's screen opens at once";
}

TEST_F(MapStateObjectsTest, LeavingTheItemPreviewClosesItAtOnce) {
  MapItemPreviewState& state = container.Resolve<MapItemPreviewState>();
  state.Initialize();
  EXPECT_NE(harness.Engine().FindObjectOfType<MapItemPreviewController>(true), nullptr);
  EXPECT_TRUE(preview.closes.empty());
  state.Dispose();
  // Exactly one call, with immediately set; a second Close would make the vector longer and fail
  // the comparison.
  EXPECT_EQ(preview.closes, std::vector<bool>{true});
}

}  // namespace
}  // namespace tilvane::meta

#include "app/services/MapData.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectExtraVariationController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/objects/ObjectTransformationController.h"
#include "meta/map/objects/ObjectVariationController.h"
#include "platform/engine/Resources.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {
namespace {

// A renovated sofa of map 0 with its three variations, its components given what the map scene binds.
ObjectFacade& RenovatedSofa(di::DiContainer& container) {
  // Template names count from 1 while the popup's choices count from 0. The lambda takes i by
  // value, so each template keeps its own number after the loop ends.
  for (int i = 1; i <= 3; ++i)
    engine::Resources::RegisterTemplate("Prefabs\\MetaGame\\Maps\\Map0\\Sofa_Variation_" + std::to_string(i),
                                        [i](engine::GameObject& root) {
                                          root.AddComponent<ObjectVariationController>().variationIcon =
                                              "sofa_" + std::to_string(i);
                                        });
  engine::GameObject& go = engine::GameObject::Create("Sofa");
  auto& facade = go.AddComponent<ObjectFacade>();
  auto& controller = go.AddComponent<ObjectController>();
  auto& extras = go.AddComponent<ObjectExtraVariationController>();
  auto& transformation = go.AddComponent<ObjectTransformationController>();
  facade.transformationType = app::TransformationType::RenovateWithVariations;
  facade.objectController = &controller;
  // Links run both ways: the facade knows its parts, and each part gets the facade back.
  controller.facade = extras.facade = transformation.facade = &facade;
  facade.extraVariationController = &extras;
  facade.transformationController = &transformation;
  // The components were added by hand, not made by the container, so each one has to be injected
  // explicitly; the links above are already in place by then.
  container.Inject(facade);
  container.Inject(controller);
  container.Inject(extras);
  container.Inject(transformation);
  controller.hasVariationPopup = true;
  return facade;
}

TEST_F(MetaSceneInstallerTest, AHeldObjectsPopupShowsTheTappedLookAndSavesItOnConfirm) {
  Visit();
  di::DiContainer& container = scene->Container();
  ObjectFacade& sofa = RenovatedSofa(container);
  sofa.objectController->LoadVariations({}, false);
  // Show is called below without naming an object; the handler finds the sofa through this
  // selection.
  container.Resolve<app::MapData>().SelectedObjectFacade = &sofa;
  ObjectVariationPopupHandler* handler = nullptr;
  for (PopupHandler* h : container.ResolveAll<PopupHandler>())
    if (auto* found = dynamic_cast<ObjectVariationPopupHandler*>(h)) handler = found;
  ASSERT_NE(handler, nullptr);
  ASSERT_TRUE(handler->Show({}));
  harness.RunFrames(3);
  ObjectVariationsPopupController* popup = handler->GetPopupController();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Buttons().size(), 3u);

  // Choice 1 is the second button: it puts up Sofa_Variation_2 at once as a preview, and 1 is the
  // number saved for Sofa after Confirm.
  popup->Choose(1);
  ASSERT_TRUE(sofa.newVariationalObject);
  EXPECT_EQ(sofa.newVariationalObject->Name(), "Sofa_Variation_2(Clone)");
  popup->Confirm();
  // Gives the popup time to close, so that both the saved choice and the handler's state can be
  // read.
  harness.RunFrames(120);
  auto& prefs = *container.Resolve<storage::PlayerPrefsManager>().MetaGameData;
  EXPECT_EQ(prefs.GetObjectVariation("Sofa"), 1);
  EXPECT_FALSE(handler->IsShowing()) << "the queue hears that the popup has closed";
}

}  // namespace
}  // namespace tilvane::meta

namespace tilvane::meta {
namespace {

TEST_F(MetaSceneInstallerTest, TheStoryMapsObjectsArePlacedAndShowTheirLooksFromSavedProgress) {
  Visit();
  harness.RunFrames(2);
  std::vector<std::string> names;
  ObjectFacade* fence = nullptr;
  // One pass gathers all the names for the count and picks out the fence, whose pointer is checked
  // before use.
  for (ObjectFacade* facade : harness.Engine().FindObjectsOfType<ObjectFacade>(true)) {
    names.push_back(facade->ObjectName());
    if (facade->ObjectName() == "Map0_Fence") fence = facade;
  }
  EXPECT_EQ(names.size(), 11u) << "ten of the story and the season's statue";
  ASSERT_NE(fence, nullptr);
  ASSERT_TRUE(fence->oldObject) << "a fresh player's fence is not renovated yet";
  EXPECT_EQ(fence->oldObject->Name(), "Map0_Fence_Before(Clone)");
  // With no progress saved, only the old look exists; the new one has not been made, and the
  // colliders stay off.
  EXPECT_FALSE(fence->newObject);
  EXPECT_FALSE(fence->colliders->ActiveSelf());
}

}  // namespace
}  // namespace tilvane::meta

#include "meta/flow/MetaTaskManager.h"
#include "meta/map/maps/MapPopupController.h"
#include "meta/map/objects/MapObjectCompanions.h"
#include "platform/gui/Button.h"
#include "storage/TasksData.h"
#include "meta/map/tasks/TaskData.h"

namespace tilvane::meta {
namespace {

// Returns the first facade with this name, or null when there is none, so callers check before
// using it.
ObjectFacade* PlacedObject(testing::Harness& harness, const std::string& name) {
  for (ObjectFacade* facade : harness.Engine().FindObjectsOfType<ObjectFacade>(true))
    if (facade->ObjectName() == name) return facade;
  return nullptr;
}

// Taps the conversation's skip button when one shows.
void SkipConversation(testing::Harness& harness) {
  // Returns right after the press: the handler may change the buttons on screen, and the list is
  // not read again. Without such a button nothing happens, so it can be called on each frame.
  for (gui::Button* button : harness.Engine().FindObjectsOfType<gui::Button>())
    if (button->gameObject().Name() == "SkipButton") {
      button->onClick.Invoke();
      return;
    }
}

TEST_F(MetaSceneInstallerTest, AStoryTaskRenovatesTheBenchLiveAndLeavesTheMapFree) {
  // Task 3, after the first, renovates the bench (one new look, no choice).
  root.StateManager().SetIsFirstEntranceInMeta(false);
  // Task 1 is the last one done, so asking for task 3 below runs it ahead of task 2.
  root.Container().Resolve<storage::PlayerPrefsManager>().TasksData->SetLastDoneTaskNumber(1);
  Visit();
  harness.RunFrames(2);
  ObjectFacade* bench = PlacedObject(harness, "Map0_Bench");
  ASSERT_NE(bench, nullptr);
  ASSERT_TRUE(bench->oldObject);
  ASSERT_FALSE(bench->newObject);

  // The state is Task as soon as DoTask returns, while the new look arrives in stages over later
  // frames: first NewObjectLoaded, then newObject itself once the script reaches that step.
  scene->Container().Resolve<MetaTaskManager>().DoTask(3, TaskContext::MetaGameStory, {});
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Task);
  harness.RunFrames(2);
  EXPECT_TRUE(bench->NewObjectLoaded) << "the renovated look is loaded before the script plays";
  EXPECT_FALSE(bench->newObject) << "and is made only by its step";

  // Plays the script, skipping its conversation, until the new look shows.
  for (int frame = 0; frame < 1200 && !(bench->newObject && bench->newObject->ActiveSelf()); ++frame) {
    SkipConversation(harness);
    harness.Frame();
  }
  ASSERT_TRUE(bench->newObject);
  ASSERT_TRUE(bench->newObject->ActiveSelf()) << "the transformation step never showed the new look";
  EXPECT_EQ(States().CurrentState(), MetaSceneState::Task) << "the look changes during the task, not at the next load";
  EXPECT_TRUE(bench->oldObject && bench->oldObject->ActiveSelf()) << "the old look fades out as the new one fades in";

  // The rest of the scene: the cast's comments and walks after the renovation.
  for (int frame = 0; frame < 3000 && States().CurrentState() == MetaSceneState::Task; ++frame) {
    SkipConversation(harness);
    harness.Frame();
  }
  // The task ends on the map: idle, or with the task list it opens for the next task.
  EXPECT_TRUE(States().CurrentState() == MetaSceneState::Default || States().CurrentState() == MetaSceneState::Popup)
      << "the task left the map in state " << static_cast<int>(States().CurrentState());
  EXPECT_EQ(scene->Container().Resolve<TaskData>().TaskModel, nullptr) << "no task plays";
  EXPECT_TRUE(scene->Container().Resolve<MetaTaskManager>().IsTaskDone(3)) << "done ahead of task 2";
  EXPECT_TRUE(bench->newObject->ActiveSelf());
  EXPECT_TRUE(!bench->oldObject || !bench->oldObject->ActiveSelf()) << "only the renovated look is left";
  EXPECT_FALSE(scene->Container().Resolve<CameraMotionController>().IsLocked());
}

TEST_F(MetaSceneInstallerTest, TheHelicopterOpensTheMapsPopupOnlyOnceASecondMapIsUnlocked) {
  root.StateManager().SetIsFirstEntranceInMeta(false);
  Visit();
  engine::GameObject& object = engine::GameObject::Create("Helicopter");
  auto& helicopter = object.AddComponent<HelicopterMapObjectController>();
  // Added by hand to a bare object, so the container's services have to be injected before the
  // first click.
  scene->Container().Inject(helicopter);
  MapPopupHandler* handler = nullptr;
  for (PopupHandler* h : scene->Container().ResolveAll<PopupHandler>())
    if (auto* found = dynamic_cast<MapPopupHandler*>(h)) handler = found;
  ASSERT_NE(handler, nullptr);

  helicopter.OnPointerClick({});
  // The same three frames are given here as after the second click, where they are enough for the
  // popup to open, so finding nothing is meaningful.
  harness.RunFrames(3);
  EXPECT_FALSE(handler->IsShowing()) << "one map only: the helicopter is scenery";

  // With task 20 recorded as done the second map counts as unlocked. The same helicopter object
  // then reacts, so it checks progress at each click.
  scene->Container().Resolve<storage::PlayerPrefsManager>().TasksData->SetLastDoneTaskNumber(20);
  // The first click must have left the map idle, or the second would not start from the same
  // state.
  ASSERT_EQ(States().CurrentState(), MetaSceneState::Default);
  helicopter.OnPointerClick({});
  harness.RunFrames(3);
  EXPECT_TRUE(handler->IsShowing());
  EXPECT_NE(harness.Engine().FindObjectOfType<MapPopupController>(), nullptr);
}

}  // namespace
}  // namespace tilvane::meta
