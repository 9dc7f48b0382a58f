/*
 * Starts the application-wide context on a bare engine and checks what it builds: which classes
 * start and tick, in what order, what can be resolved and under which contract or id. Most tests
 * share a fixture that starts a GameRoot while its members are being constructed, so the context
 * is running before a test body begins. The edition tests assemble the installers themselves, to
 * choose the market and the payment method. The last tests drive the scene-loading screen frame by
 * frame over small registered scenes. The expected orders are written out as tables, so adding,
 * removing or moving a binding that starts or ticks means changing them too.
 */
#include <algorithm>
#include <cstdlib>

#include "CompositionFixture.h"
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/LiveOpsEventEmitter.h"
#include "analytics/MedalRaceEventEmitter.h"
#include "analytics/NotificationProvider.h"
#include "analytics/TutorialEventEmitter.h"
#include "analytics/TestNotificationProvider.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "app/composition/IlsabetPartialInstaller.h"
#include "app/composition/LocalizationInstaller.h"
#include "app/composition/ProjectDependencyResolver.h"
#include "app/composition/ProjectInstaller.h"
#include "app/composition/SessionController.h"
#include "app/composition/UIInstaller.h"
#include "app/config/ConfigInstallers.h"
#include "app/services/CoreMetaData.h"
#include "app/services/HotFixAction.h"
#include "app/services/HotFixActionManager.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "app/states/SceneLoadingController.h"
#include "app/text/LocalizedStringTable.h"
#include "economy/offers/OfferProvider.h"
#include "economy/shop/GooglePlayIAPManager.h"
#include "economy/shop/IAPSdkManager.h"
#include "economy/shop/LifeManager.h"
#include "board/systems/ContextLoseHandler.h"
#include "level_scene/ItemModelsInstaller.h"
#include "app/services/MedalRaceWinners.h"
#include "app/states/WinnersNamesLoadingController.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "platform/gui/Text.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/engine/Resources.h"
#include "ui/UIPlacementElement.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "server/AccountProvider.h"
#include "server/AddressablesAdapter.h"
#include "server/ConfigContainer.h"
#include "server/GuestAccountProvider.h"
#include "server/HttpDownloadAdapter.h"
#include "server/NakamaRequestSender.h"
#include "server/RemoteContentAdapter.h"
#include "server/ServerStorageManager.h"
#include "storage/IServerStorage.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "storage/SecurePlayerPrefs.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"

namespace tilvane::app {
namespace {

// Names without namespaces, in the order in which the context starts the objects. The comparison
// is exact, so a new class that starts needs its entry at the right place here. A class that only
// ticks, such as TimeNotifier, does not belong in this list.
const std::vector<std::string> kInitOrder = {
    "ConfigsManager", "GameStateManager", "MusicManager", "LiveGeneralConfigManager", "PlayerPrefsManager",
    "TeamGeneralData", "CohortManager", "IslandTreasureManager", "DailyRewardManager", "UpdateManager",
    "LuckyWheelManager", "DoubleCoinManager", "EndlessTreasureManager", "KnightRaceManager",
    "SpaceRaceManager", "NewMissionManager", "InstantShowDownManager", "HintUsePowerUpManager",
    "FashionGameManager", "LuckyBetManager", "RocketCannonManager", "IsolateModeManager", "PrizeInBoxManager",
    "ShopStateManager", "MedalRaceManager", "BanUsersManager", "DDADataManager", "DDAManager", "TeamTopPlayersLeaderboardManager",
    "TeamTopTeamsLeaderboardManager", "BadWordsFilterManager", "TeamStorageManager", "TeamsTournamentManager",
    "TeamChestManager", "TeamsTournamentLeaveWarning", "WardrobeManager", "OfferManager", "CacheManager", "RemoteContentManager",
    "ServerTimeManager", "BannedUsersManager", "IAPManager", "NotificationAdapter", "NotificationManager",
    "RemoteConfigSelectionManager", "GameAnalyticsRemoteConfigProvider",
    "HybridConfigManager",
    "ParrotEventManager", "CatEventManager", "CatEventFlowersTimerManager", "SeasonPassManager",
    "RewardPassManager", "ChainOfferManager", "ProgressiveDiscountManager", "DecorativeItemsOfferManager",
    "SuperBallManager", "LavaQuestManager", "SquidGameMissionsManager", "SquidGameManager",
    "NewSquidGameMissionsManager", "NewSquidGameManager", "WelcomeBackManager", "NLManager", "NLTicketManager",
    "TournamentHandler", "MedalRaceTournamentHandler", "TeamTopPlayersTournamentHandler",
    "TeamTopTeamsTournamentHandler", "MissionsManager", "HelpTeammateEventManager", "ProfileManager",
    "BadWordsFilteringManager", "FriendReferralManager", "MiniGameManager", "FriendHeartExchangeManager",
    "HotFixActionManager",
    "GoogleSignInManager", "AccountManager", "AdjustEventEmitter", "AdNetworkManager",
    "UserMetaDataManager", "LevelModelManager"};
// Taken from the same sequence of bindings as the start order, but only for the classes that tick.
// It runs over all installers, which is why UIEventManager stands at its end.
const std::vector<std::string> kTickOrder = {
    "DoubleCoinManager", "EndlessTreasureManager", "KnightRaceManager", "SpaceRaceManager",
    "NewMissionManager", "InstantShowDownManager", "FashionGameManager", "LuckyBetManager",
    "RocketCannonManager", "PrizeInBoxManager", "MedalRaceManager", "TeamsTournamentManager",
    "TeamChestManager", "OfferManager", "RemoteContentManager", "NotificationManager", "TimeNotifier",
    "ParrotEventManager", "CatEventManager", "CatEventFlowersTimerManager", "SeasonPassManager",
    "RewardPassManager", "ChainOfferManager", "ProgressiveDiscountManager", "DecorativeItemsOfferManager",
    "LavaQuestManager", "SquidGameManager", "NewSquidGameManager", "NLManager", "NLTicketManager", "MissionsManager",
    "HelpTeammateEventManager", "AdNetworkManager", "UIEventManager"};
// The order in which ResolveAll returns the providers. TestNotificationProvider is missing because
// it can be resolved only as itself.
const std::vector<std::string> kNotificationProviders = {
    "ConditionlessNotificationProvider", "LevelBasedNotificationProvider", "TaskBasedNotificationProvider",
    "LuckyWheelNotificationProvider", "DailyRewardNotificationProvider", "LifeNotificationProvider",
    "InfiniteLifeNotificationProvider", "OfferNotificationProvider", "SeasonPassNotificationProvider",
    "FashionGameNotificationProvider", "ChainOfferNotificationProvider",
    "ChainOfferFinalScenarioNotificationProvider", "MedalRaceLiveEventNotificationProvider",
    "NLLiveEventNotificationProvider", "MagicBoxLiveEventNotificationProvider",
    "DoubleCoinLiveEventNotificationProvider", "EndlessTreasureLiveEventNotificationProvider",
    "TeamsTournamentLiveEventNotificationProvider", "ParrotLiveEventNotificationProvider",
    "RocketCannonLiveEventNotificationProvider", "SquidGameLiveEventNotificationProvider",
    "NewSquidGameLiveEventNotificationProvider", "ProgressiveDiscountLiveEventNotificationProvider",
    "LuckyBetLiveEventNotificationProvider", "MissionsLiveEventNotificationProvider"};

// Started after the composition root's own block, in the order of their installers.
const std::vector<std::string> kSponsoringAndOtherInstallers = {
    "HudButtonSponsoringManager", "LetterSponsoringManager", "MapObjectSponsoringManager", "VideoAdSponsoringManager",
    "TaskListSideBannerSponsoringManager", "TaskListBannerSponsoringManager", "SplashSponsoringManager",
    "LuckyWheelSponsoringManager", "RemoteTaskManager", "LocalizationManager", "UIEventManager", "UIAudioManager", "UIMessageManager", "PointerEventHandler",
    "UIHelper", "AppsFlyerEventEmitter"};

// The classes the context starts (or ticks), in the order it does so.
std::vector<std::string> RootsWith(di::DiContainer& container, bool ticks) {
  std::vector<std::string> names;
  for (const auto& root : container.Roots()) {
    // An object takes part in starting or ticking when its binding has the matching interface
    // pointer. Filtering keeps the container's order, so the result can be compared directly with
    // the tables.
    if (ticks ? root.lifecycle.tickable != nullptr : root.lifecycle.initializable != nullptr) {
      names.push_back(ShortName(*root.concrete));
    }
  }
  return names;
}

// Members are built in the order of declaration, so root has to stand before container, whose
// initializer calls Started. The base fixture is ready by then, with the preferences open and the
// clock reset. On the way out root is destroyed before the base closes the preferences.
class GameRootTest : public CompositionFixture {
 protected:
  di::DiContainer& Started() {
    root.Start();
    return root.Container();
  }
  GameRoot root{harness.Engine()};
  di::DiContainer& container = Started();
};

TEST_F(GameRootTest, ShippedConfigurationStartsOnTheMapWithoutLoadingAScene) {
  // Stops the test if the context did not start, since each check below reads from its services.
  ASSERT_TRUE(root.IsStarted());
  GameStateManager& states = root.StateManager();
  EXPECT_EQ(root.CurrentState(), GameState::Map);
  EXPECT_EQ(root.PreviousState(), GameState::Map);
  EXPECT_FALSE(states.IsFirstLoading());
  EXPECT_TRUE(states.IsFirstEntranceInMeta()) << "the map scene's own state machine clears it";
  EXPECT_EQ(core::Time::TargetFrameRate(), 300);
  // Being on the map here is only a state. No scene load has begun, and the search for a loading
  // screen includes inactive objects, so a hidden one would be found as well.
  EXPECT_FALSE(harness.Engine().Scenes().IsLoading());
  EXPECT_TRUE(harness.Engine().FindObjectsOfType<SceneLoadingController>(true).empty());
}

// The shipped local event state: every event off; the cannon runs on its schedule, idle without one, and
// charges by the weights of its configuration.
TEST_F(GameRootTest, TheShippedLocalEventStateReachesTheBoardsEventManagers) {
  const auto& cannon = container.Resolve<live_events::RocketCannonManager>();
  EXPECT_FALSE(cannon.IsEventActive());
  // The share is a bead's weight over the sum of the weights: 5 of 40 is 0.125 for the first and 2
  // of 40 is 0.05 for the second. A change to any weight in the shipped configuration can move the
  // sum and so both results.
  EXPECT_FLOAT_EQ(cannon.GetExplosiveShare(1), 5.0f / 40.0f) << "a rainbow bead";
  EXPECT_FLOAT_EQ(cannon.GetExplosiveShare(5), 2.0f / 40.0f) << "a paper plane";
  EXPECT_FALSE(container.Resolve<live_events::SuperBallManager>().IsActiveInCoreGame(CoreLevelContext::Main, false));
}

TEST_F(GameRootTest, ContextStartsThenTicksItsObjectsInBindingOrder) {
  // The full start order is the root's own block followed by the later installers' classes.
  // Ticking is compared with one table, which already covers both.
  std::vector<std::string> expected = kInitOrder;
  expected.insert(expected.end(), kSponsoringAndOtherInstallers.begin(), kSponsoringAndOtherInstallers.end());
  EXPECT_EQ(RootsWith(container, false), expected);
  EXPECT_EQ(RootsWith(container, true), kTickOrder);
}

// Only a developer build holds the testers' command object, started after the controllers and before the
// helpers.
class DeveloperBuildRootTest : public CompositionFixture {
 protected:
  // The root member exists before this body runs, so the environment variable is set after the
  // root is constructed but before Start. That is early enough, since the bindings are made when
  // the context starts.
  DeveloperBuildRootTest() {
    ::setenv("TILVANE_DEVELOPER_BUILD", "1", 1);
    root.Start();
  }
  // The context is shut down first and the variable removed afterwards. The environment belongs to
  // the whole process, so a variable left behind would give later tests a developer build.
  ~DeveloperBuildRootTest() override {
    root.Shutdown();
    ::unsetenv("TILVANE_DEVELOPER_BUILD");
  }
  GameRoot root{harness.Engine()};
};

TEST_F(DeveloperBuildRootTest, TheCheatPanelStartsAfterTheControllersAndBeforeTheHelpers) {
  std::vector<std::string> expected = kInitOrder;
  // The iterator is looked up at the moment of insertion, so the panel lands between
  // AccountManager and AdjustEventEmitter. Were that second name to leave the table, find would
  // return the end and the entry would be put last.
  expected.insert(std::find(expected.begin(), expected.end(), "AdjustEventEmitter"), "DebuggerManager");
  expected.insert(expected.end(), kSponsoringAndOtherInstallers.begin(), kSponsoringAndOtherInstallers.end());
  EXPECT_EQ(RootsWith(root.Container(), false), expected);
}

TEST_F(GameRootTest, ContractListsArriveInBindingOrder) {
  // The lists are compared as a whole, so the number of bindings is checked together with their
  // order, and an extra provider fails as surely as a missing one.
  EXPECT_EQ(ShortNames(container.ResolveAll<analytics::NotificationProvider>()), kNotificationProviders);
  EXPECT_EQ(ShortNames(container.ResolveAll<economy::OfferProvider>()),
            (std::vector<std::string>{"StarterOfferProvider", "SpecialOfferProvider", "DoubleOfferProvider",
                                      "ExtraMoveOfferProvider", "DecorativeDoubleOfferProvider"}));
  EXPECT_EQ(ShortNames(container.ResolveAll<board::ContextLoseHandler>()),
            (std::vector<std::string>{"MainContextLoseHandler", "CatContextLoseHandler", "NLContextLoseHandler",
                                      "MedalRaceContextLoseHandler"}));
  EXPECT_EQ(ShortNames(container.ResolveAll<server::AccountProvider>()),
            (std::vector<std::string>{"EmailAccountProvider", "GoogleAccountProvider"}));
  EXPECT_EQ(ShortNames(container.ResolveAll<server::ConfigContainer>()),
            (std::vector<std::string>{"PaymentsConfigContainer", "ShopPackagesConfigContainer",
                                      "LiveEventsRemoteConfigContainer"}));
}

TEST_F(GameRootTest, GuestAccountIsFoundOnlyByItsId) {
  // The guest provider is bound under an id. It is reached by asking for that id, while the plain
  // list of providers, walked below, must not contain it.
  auto* guest = container.TryResolve<server::AccountProvider>("GuestAccount");
  ASSERT_NE(guest, nullptr);
  EXPECT_NE(dynamic_cast<server::GuestAccountProvider*>(guest), nullptr);
  for (auto* provider : container.ResolveAll<server::AccountProvider>()) {
    EXPECT_EQ(dynamic_cast<server::GuestAccountProvider*>(provider), nullptr);
  }
}

TEST_F(GameRootTest, SelfOnlyClassesAreNotReachableUnderTheirInterfaces) {
  EXPECT_NE(container.TryResolve<TilvaneEventSystemManager>(), nullptr);
  EXPECT_NE(container.TryResolve<server::NakamaRequestSender>(), nullptr);
  EXPECT_NE(container.TryResolve<teams::GeneralTeamNetworkManager>(), nullptr);
  EXPECT_NE(container.TryResolve<server::AddressablesAdapter>(), nullptr);
  EXPECT_NE(container.TryResolve<server::HttpDownloadAdapter>(), nullptr);
  EXPECT_NE(container.TryResolve<analytics::TestNotificationProvider>(), nullptr);
  // Both adapters were just resolved as themselves, yet nobody finds them through the interface
  // they implement. Code that collects the adapters by contract would therefore get an empty list.
  EXPECT_TRUE(container.ResolveAll<server::RemoteContentAdapter>().empty());
  for (auto* provider : container.ResolveAll<analytics::NotificationProvider>()) {
    EXPECT_EQ(dynamic_cast<analytics::TestNotificationProvider*>(provider), nullptr);
  }
  // Classes bound only as themselves are not started by the context either, even if they have a
  // start method. Their names are counted in the real start order and must not occur once.
  const auto started = RootsWith(container, false);
  for (const char* name : {"TilvaneEventSystemManager", "NakamaRequestSender", "GeneralTeamNetworkManager"}) {
    EXPECT_EQ(std::count(started.begin(), started.end(), name), 0) << name;
  }
}

TEST_F(GameRootTest, OneConsumerBindingsReachOnlyTheirConsumer) {
  auto& analytics = container.Resolve<analytics::AnalyticsEventEmitter>();
  // typeid is applied to a reference, so it gives the class of the object actually held and not
  // the declared return type.
  EXPECT_EQ(ShortName(typeid(analytics.Tutorial())), "TutorialEventEmitter");
  EXPECT_EQ(ShortName(typeid(analytics.LiveOps().MedalRace())), "MedalRaceEventEmitter");
  // The emitter seen above exists, but only inside its consumer. Asking the container for the same
  // class gives null, so other code cannot come to depend on it by accident.
  EXPECT_EQ(container.TryResolve<analytics::TutorialEventEmitter>(), nullptr);
  EXPECT_EQ(container.TryResolve<analytics::MedalRaceEventEmitter>(), nullptr);
  EXPECT_EQ(ShortNames(container.Resolve<HotFixActionManager>().Actions()),
            (std::vector<std::string>{"StarsAddHotFixAction"}));
  // The manager received its one action, while the container's general list for the contract stays
  // empty.
  EXPECT_TRUE(container.ResolveAll<HotFixAction>().empty());
}

TEST_F(GameRootTest, AudioPoolHoldsSevenPlayersUnderTheAudioManagerObject) {
  auto& pool = container.Resolve<AudioManagerPool>();
  EXPECT_EQ(pool.NumTotal(), 7u);
  EXPECT_EQ(pool.NumInactive(), 6u) << "the map's music took one player at start-up";
  engine::GameObject& audioObject = container.Resolve<AudioManager>().gameObject();
  EXPECT_EQ(audioObject.Name(), "AudioManager");
  // The search includes inactive objects. Without that, the six idle players would not be counted
  // and the pool would seem to hold one.
  EXPECT_EQ(audioObject.GetComponentsInChildren<AudioManagerItem>(true).size(), 7u);

  auto& factory = container.Resolve<AudioManagerItem::Factory>();
  // Takes a second player beside the one that plays the map's music, so two are active and five
  // idle. Release gives it back and the idle count returns to 6. The total stays at seven, so the
  // pool did not have to grow.
  AudioManagerItem* player = factory.Create(AudioItem{"click"});
  EXPECT_EQ(pool.NumActive(), 2u);
  EXPECT_TRUE(player->gameObject().ActiveSelf());
  player->Release();
  EXPECT_EQ(pool.NumInactive(), 6u);
}

TEST_F(GameRootTest, StorePurchasesComeFromThePurchaseTemplate) {
  auto& store = container.Resolve<economy::IAPSdkManager>();
  // The binding is resolved by its base class and then cast, which shows that the shipped build
  // gets the Google Play store. The "(Clone)" in the name shows that the object was made from a
  // template.
  auto* googlePlay = dynamic_cast<economy::GooglePlayIAPManager*>(&store);
  ASSERT_NE(googlePlay, nullptr);
  EXPECT_EQ(googlePlay->gameObject().Name(), "GooglePlayIAP(Clone)");
}

TEST_F(GameRootTest, StringTablesAreFoundByIdOnly) {
  EXPECT_EQ(container.ResolveId<LocalizedStringTable>("Tutorials").tableName, "Tutorials");
  EXPECT_EQ(container.ResolveId<LocalizedStringTable>("Dialogs").tableName, "Dialogs");
  // The tables have the same type and are told apart by their id alone, so a request without an id
  // gives null and not the first table.
  EXPECT_EQ(container.TryResolve<LocalizedStringTable>(), nullptr);
}

TEST_F(GameRootTest, DependencyResolverHandsOutThePlayerDataStore) {
  ProjectDependencyResolver* resolver = ProjectDependencyResolver::Instance();
  ASSERT_NE(resolver, nullptr);
  auto& store = container.Resolve<storage::PlayerPrefsManager>();
  // Compares addresses. A second store with equal contents would pass a comparison by value but
  // would keep its own copy of the player's data.
  EXPECT_EQ(resolver->PlayerPrefsManager(), &store);
  EXPECT_EQ(&store.GetSecurePlayerPrefs(), &container.Resolve<storage::SecurePlayerPrefs>())
      << "the store uses the context's secure preferences";
}

TEST_F(GameRootTest, FirstFrameCountsTheSession) {
  storage::AnalyticsData& analytics = *container.Resolve<storage::PlayerPrefsManager>().AnalyticsData;
  // The date of the first opening is already set by the start of the context, but the session is
  // counted only in the first frame. The number is therefore 0 before Frame and 1 after it.
  EXPECT_NE(analytics.FirstOpenDate(), SessionController::NoFirstOpenDate);
  EXPECT_EQ(analytics.Session(), 0);
  Frame();
  EXPECT_EQ(analytics.Session(), 1);
  EXPECT_TRUE(analytics.IsFirstAppOpenDone());
}

TEST_F(GameRootTest, PlayerDataIsMirroredThroughTheBoundServerStorage) {
  auto& serverStorage = container.Resolve<server::ServerStorageManager>();
  // The interface, the concrete manager and the one the preference store holds must be the same
  // object. Otherwise the player's data could be mirrored through a manager that the rest of the
  // game does not use.
  EXPECT_EQ(container.TryResolve<storage::IServerStorage>(), &serverStorage);
  EXPECT_EQ(container.Resolve<storage::PlayerPrefsManager>().GetServerStorageManager(), &serverStorage);
}

TEST_F(GameRootTest, EnteringALevelLoadsItsSceneAndSetsTheLevelStep) {
  // This fixture does not register the shell's templates, so it is done before the change of
  // state, which makes the loading screen from one.
  RegisterShellTemplates();
  root.StateManager().ChangeState(GameState::CoreGame, CoreLevelContext::MedalRace);
  EXPECT_EQ(container.Resolve<CoreMetaData>().CoreLevelContext, CoreLevelContext::MedalRace);
  EXPECT_FLOAT_EQ(core::Time::FixedDeltaTime(), 0.5f);
  // Exactly one screen is expected, since each change of state to a scene should make one. The
  // ASSERT protects the indexing below.
  const auto screens = harness.Engine().FindObjectsOfType<SceneLoadingController>(true);
  ASSERT_EQ(screens.size(), 1u);
  EXPECT_EQ(screens[0]->SceneToLoad(), GameScene::CoreGame);
  EXPECT_EQ(root.PreviousState(), GameState::Map);
  EXPECT_TRUE(container.Resolve<CoreMetaData>().IsShowingLoadingSplash);
  // The screen finds no "CoreGame" scene in this test: it plays its opening and closing and removes itself.
  EXPECT_TRUE(harness.RunUntil([&] { return harness.Engine().FindObjectsOfType<SceneLoadingController>(true).empty(); },
                               300));
  EXPECT_FALSE(container.Resolve<CoreMetaData>().IsShowingLoadingSplash);
}

TEST_F(GameRootTest, ViewFactoriesMakeTheirClasses) {
  // A small template made for the test. The factory names the object after the last part of the
  // path with "(Clone)" added, so "UI/TestPlacement" gives "TestPlacement(Clone)".
  engine::Resources::RegisterTemplate("UI/TestPlacement",
                                      [](engine::GameObject& root) { root.AddComponent<ui::UIPlacementElement>(); });
  ui::UIPlacementElement* element = container.Resolve<ui::UIPlacementElement::Factory>().Create("UI/TestPlacement");
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->gameObject().Name(), "TestPlacement(Clone)");
  // A path without a template throws and does not return null, so a wrong path is noticed where
  // the view is made.
  EXPECT_THROW(container.Resolve<ui::UIPlacementElement::Factory>().Create("UI/Missing"), std::runtime_error);
  auto& modules = container.Resolve<live_events::LiveEventModuleFactory>();
  // Every slot of an event's module configuration is made in the game; an unknown one is refused.
  const std::pair<const char*, const char*> slots[] = {
      {"hudButton", "LiveEventHudButtonModule"}, {"scenario", "LiveEventScenarioModule"},
      {"popup", "LiveEventPopupModule"},         {"infoPopup", "LiveEventInfoPopupModule"},
      {"uiPlacement", "LiveEventUIPlacementModule"}, {"leaderboard", "LiveEventLeaderboardModule"}};
  for (const auto& [slot, type] : slots) EXPECT_EQ(modules.Create(slot)->TypeName(), type) << slot;
  EXPECT_THROW((void)modules.Create("banner"), std::invalid_argument);
}

TEST_F(GameRootTest, ShutdownRemovesTheContextObjectOnce) {
  root.Shutdown();
  // The second call is deliberate: a shutdown that was already done has to do nothing, because the
  // owner may still shut down a root that a test has ended itself.
  root.Shutdown();
  EXPECT_EQ(harness.Engine().Find(GameRoot::ObjectName), nullptr);
  EXPECT_FALSE(root.IsStarted());
}

// A persistent object made from the context's services, as the map's splash is: its end reaches them.
class HoldsTheStateManager final : public engine::Component {
 public:
  // The three pointers are filled in after the component has been added, so they are null until
  // then. They are read only in OnDisable, when the object ends. The flag is a local of the test,
  // which calls Shutdown before that local goes away.
  GameRoot* root = nullptr;
  GameStateManager* states = nullptr;
  bool* endedWhileTheContextRan = nullptr;

 protected:
  void OnDisable() override {
    *endedWhileTheContextRan = root->IsStarted();
    (void)states->CurrentState().Value();
  }
};

TEST_F(GameRootTest, ShutdownEndsWhatOutlivesScenesWhileTheContextRunsAndItsRoutinesDieWithIt) {
  auto& kept = harness.Engine().CreateGameObject("MapSplash");
  // Keeps the object through scene changes, so that no scene's end removes it and it is left for
  // Shutdown to deal with.
  harness.Engine().DontDestroyOnLoad(kept);
  auto& holder = kept.AddComponent<HoldsTheStateManager>();
  bool endedWhileTheContextRan = false;
  holder.root = &root;
  holder.states = &container.Resolve<GameStateManager>();
  holder.endedWhileTheContextRan = &endedWhileTheContextRan;
  // Far enough for the account manager to sign in and begin sending the player's data up, over waits of the
  // game's time.
  harness.RunFrames(600);
  root.Shutdown();
  // The flag stays false in two cases: when OnDisable was never called, and when it was called
  // after the context had stopped. Both would fail here.
  EXPECT_TRUE(endedWhileTheContextRan) << "the object kept across scenes ended before the context";
  EXPECT_EQ(harness.Engine().Find("MapSplash"), nullptr);
  // Nothing of the context wakes after it: its routines ended with their owners.
  harness.RunFrames(600);
}

// Uses no GameRoot. The test's own list of installers lets it put a chosen build configuration in
// place of the authored one.
class EditionTest : public CompositionFixture {
 protected:
  // The context as GameRoot builds it, with a build configuration chosen by the test.
  std::unique_ptr<di::Context> Build(Market market, PaymentMethod method) {
    BuildConfigs configs;
    configs.market = market;
    configs.paymentMethod = method;
    auto context = std::make_unique<di::Context>();
    // Passes the test's installer as the one that binds the build configuration. The later
    // installers read the market and the payment method from that binding.
    AddConfigInstallers<TestBuildConfigInstaller>(*context, configs);
    context->AddInstaller<level::ItemModelsInstaller>();
    // Handed over by std::ref, so that the installer works on this very object and not on a copy.
    // The managers it makes are placed on the fixture's tree.
    context->AddInstaller<ProjectInstaller>(std::ref(rootObject));
    context->AddInstaller<LocalizationInstaller>();
    context->AddInstaller<UIInstaller>();
    context->AddInstaller<IlsabetPartialInstaller>(std::ref(rootObject));
    return context;
  }
  // The root object is a member and is created before this body runs, so the offer manager can be
  // given it as its parent. The templates are registered here because no GameRoot does it for
  // these tests.
  EditionTest() {
    GameRoot::RegisterTemplates();
    // As GameRoot authors it: the shop's purchase success reaches the fashion offer on the context's tree.
    harness.Engine().CreateGameObject("FashionOfferManager", &rootObject.transform()).AddComponent<side_games::FashionOfferManager>();
  }
  engine::GameObject& rootObject = harness.Engine().CreateGameObject("ProjectContext");
};

TEST_F(EditionTest, GooglePlayAndDeveloperBuildsBuyThroughGooglePlay) {
  for (Market market : {Market::GooglePlay, Market::Dev}) {
    // The handler and the life manager are put on the root object before the context is built and
    // started, so they are there when the installers and the starting objects look for them.
    rootObject.AddComponent<CoroutineHandler>();
    // The store's purchases reach the balances, and a bought refill the lives.
    rootObject.AddComponent<economy::LifeManager>();
    auto context = Build(market, PaymentMethod::Market);
    context->Start();
    // TryResolve may give null and the cast of a null pointer is null too, so a missing store
    // fails the same check as a wrong one.
    auto* store = context->Container().TryResolve<economy::IAPSdkManager>();
    EXPECT_NE(dynamic_cast<economy::GooglePlayIAPManager*>(store), nullptr) << ToString(market);
  }
}

TEST_F(EditionTest, OtherStoresAndGatewaysStopTheContextBeingBuilt) {
  // The last row uses a market that the test above accepts, so there it is the payment method
  // alone that is refused.
  const std::vector<std::pair<Market, PaymentMethod>> refused = {{Market::CafeBazaar, PaymentMethod::Market},
                                                                 {Market::Myket, PaymentMethod::Market},
                                                                 {Market::GooglePlay, PaymentMethod::ZarinPal}};
  for (const auto& [market, method] : refused) {
    auto context = Build(market, method);
    // Building the list of installers does not throw. The refusal comes from Start, so a caller
    // has to expect the exception there.
    EXPECT_THROW(context->Start(), std::out_of_range) << ToString(market) << " " << ToString(method);
  }
}

TEST_F(EditionTest, OnlySibAppBuildsBindTheSibAppIds) {
  const std::vector<std::pair<Market, std::size_t>> cases = {
      {Market::SibApp, 4}, {Market::CafeBazaar, 3}, {Market::GooglePlay, 3}, {Market::Myket, 3},
      {Market::Dev, 3},    {Market::Ios, 3}};
  // Each market gets a fresh container with only the installers that matter here, and nothing is
  // started. That is why markets whose context refuses to start can still be asked for their
  // configuration containers.
  for (const auto& [market, count] : cases) {
    BuildConfigs configs;
    configs.market = market;
    di::DiContainer container;
    container.Install<TestBuildConfigInstaller>(configs);
    container.Install<PrefabsInstaller>();
    container.Install<ProjectInstaller>(rootObject);
    // Three containers are common to the markets: payments, shop packages and live events. SibApp
    // has one more, hence 4.
    EXPECT_EQ(container.ResolveAll<server::ConfigContainer>().size(), count) << ToString(market);
  }
}


}  // namespace
}  // namespace tilvane::app

namespace tilvane::app {
namespace {

// The scene-loading screen as the game makes it: through the context's factory, from its template.
class SceneLoadingTest : public GameRootTest {
 protected:
  SceneLoadingTest() {
    RegisterShellTemplates();
    for (const char* name : {"MainWorld", "CoreGame", "FashionGame", "MiniGame"}) {
      // The name is captured by value, since the scene is built long after the loop has moved on.
      // Each scene creates one object, such as "CoreGameRoot", by which the test can see that it
      // has loaded.
      harness.Engine().Scenes().RegisterScene(name, [name](engine::Scene&) {
        engine::GameObject::Create(std::string(name) + "Root");
      });
    }
  }
  // Includes inactive screens and returns null when there is none, so it can be used after a
  // screen has removed itself.
  SceneLoadingController* Screen() {
    auto screens = harness.Engine().FindObjectsOfType<SceneLoadingController>(true);
    return screens.empty() ? nullptr : screens.front();
  }
};

TEST_F(SceneLoadingTest, ScreenIsUpForTheWholeSequenceAndShowsTheTargetsHint) {
  struct Case {
    GameScene scene;
    int lowestHint;
    int highestHint;
  };
  // The range of hints depends on the target scene. Where both ends are equal the hint is fixed,
  // and 0 means that none is shown.
  const std::vector<Case> cases = {
      {GameScene::CoreGame, 1, 4},     // a random level hint
      {GameScene::MiniGame, 5, 5},     // the mini-game's own
      {GameScene::FashionGame, 0, 0},  // none
      {GameScene::MainWorld, 0, 0},
  };
  auto& meta = container.Resolve<CoreMetaData>();
  auto& factory = container.Resolve<SceneLoadingController::Factory>();
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.scene));
    int finished = 0;
    // The handler refers to a counter that lives for one case only, so it is removed at the end of
    // the case. If it stayed, the next screen's finish would write to a variable that no longer
    // exists.
    const auto id = meta.OnShowingLoadingSplashFinished.Add([&] { ++finished; });
    SceneLoadingController* screen = factory.Create(c.scene);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(meta.IsShowingLoadingSplash) << "up from the moment it exists";
    // The screen destroys its own object when it is done. The Ref can still be asked whether the
    // object lives, where the plain screen pointer would be dangling.
    engine::Ref<engine::GameObject> object(screen->gameObject());
    bool loadedWhileUp = false;
    bool flagDroppedEarly = false;
    const std::string root = ToString(c.scene) + "Root";
    // The limit of 600 frames ends the loop if the screen never goes away. The checks after the
    // loop then fail instead of the test hanging.
    for (int frame = 0; object.IsAlive() && frame < 600; ++frame) {
      Frame();
      // Asked again after the frame, because that frame may have been the screen's last and its
      // hint could no longer be read.
      if (object.IsAlive()) {
        // Remembers whether the scene's object was ever found while the screen still existed. It
        // need be true in one frame only, while the flag below must hold in every frame.
        loadedWhileUp = loadedWhileUp || engine::GameObject::Find(root) != nullptr;
        flagDroppedEarly = flagDroppedEarly || !meta.IsShowingLoadingSplash;
        EXPECT_GE(screen->HintIndex(), c.lowestHint);
        EXPECT_LE(screen->HintIndex(), c.highestHint);
      }
    }
    EXPECT_TRUE(loadedWhileUp) << "the scene came up behind the screen";
    EXPECT_FALSE(flagDroppedEarly);
    EXPECT_FALSE(meta.IsShowingLoadingSplash);
    // Raised once for each screen: a second call would make listeners act twice on the same
    // loading.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(harness.Engine().Scenes().ActiveScene().Name(), ToString(c.scene));
    meta.OnShowingLoadingSplashFinished.Remove(id);
  }
}

TEST_F(SceneLoadingTest, LevelHintsCoverTheirWholeRange) {
  std::set<int> seen;
  auto& factory = container.Resolve<SceneLoadingController::Factory>();
  // Forty screens are enough for a random choice: if the four hints are equally likely, the chance
  // that at least one never comes up is about 4 in 100,000. The comparison with the exact set also
  // refuses a hint outside 1 to 4.
  for (int i = 0; i < 40; ++i) {
    SceneLoadingController* screen = factory.Create(GameScene::CoreGame);
    Frame();  // the hint is chosen when the screen starts
    seen.insert(screen->HintIndex());
    // Each screen is removed after its first frame, and the frame that follows lets it go before
    // the next one is made, so the screens do not pile up.
    engine::Destroy(screen->gameObject());
    Frame();
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

// The race's manager hands the screen the winners it fetched when the game started.
TEST_F(SceneLoadingTest, AMedalRaceLevelEnteredOnceTheWinnersAreKnownShowsThemInPlaceOfAHint) {
  auto& race = container.Resolve<live_events::MedalRaceManager>();
  // The loading screen asks for the winners through an interface. It must lead to the race manager
  // itself, since the names are put into that object just below.
  EXPECT_EQ(container.TryResolve<IMedalRaceWinners>(), static_cast<IMedalRaceWinners*>(&race));
  // The names are listed in order of place, so the second one, "Omid", is what the second winner's
  // label has to show.
  ASSERT_TRUE(race.ReceiveWinnersNames(R"({"winnersNames": ["Sara", "Omid", "Nika"], "firstPrizeId": "1",
    "secondPrizeId": "2", "thirdPrizeId": "3", "lastEventName": "Spring Race"})"));
  auto& meta = container.Resolve<CoreMetaData>();
  auto& factory = container.Resolve<SceneLoadingController::Factory>();
  // The winners are known in both rounds and the target scene is the same. Only the level's
  // context differs, which shows that knowing the names is not enough to show them in an ordinary
  // level.
  for (const CoreLevelContext context : {CoreLevelContext::MedalRace, CoreLevelContext::Main}) {
    SCOPED_TRACE(static_cast<int>(context));
    // Set before the screen is created, since the screen decides between winners and hint from
    // this value when it starts.
    meta.CoreLevelContext = context;
    SceneLoadingController* screen = factory.Create(GameScene::CoreGame);
    auto* winners = screen->gameObject().GetComponent<WinnersNamesLoadingController>();
    ASSERT_NE(winners, nullptr);
    Frame();
    const bool medalRace = context == CoreLevelContext::MedalRace;
    EXPECT_EQ(winners->IsShowingWinners(), medalRace);
    EXPECT_EQ(winners->winnersContainer->ActiveSelf(), medalRace);
    // For the race the hint must be 0, and for the main game it must not be. One comparison covers
    // both directions.
    EXPECT_EQ(screen->HintIndex() == 0, medalRace) << "the winners take the hint's place";
    if (medalRace) {
      EXPECT_EQ(winners->secondWinnerText->GetText(), "Omid");
    }
    engine::Destroy(screen->gameObject());
    Frame();
  }
}

TEST_F(SceneLoadingTest, ATargetOutsideTheTableStopsWithTheScreenUp) {
  // The value 9 belongs to no entry in the table of scenes. Creating the screen still works, and
  // the trouble shows only when its sequence reaches the load.
  SceneLoadingController* screen = container.Resolve<SceneLoadingController::Factory>().Create(static_cast<GameScene>(9));
  harness.RunFor(2.0);
  // The pointer is compared and not followed, so the check holds even if the screen were gone. The
  // flag stays up as well, so code that waits for the loading to finish goes on waiting.
  EXPECT_EQ(Screen(), screen) << "the load never started, the screen stays";
  EXPECT_TRUE(container.Resolve<CoreMetaData>().IsShowingLoadingSplash);
  // Asked directly, the two music steps refuse a scene they have no entry for, and None is refused
  // just like a value outside the enumeration.
  EXPECT_THROW(screen->StopMusicBeforeLoading(GameScene::None), std::out_of_range);
  EXPECT_THROW(screen->PlayMusicAfterLoading(static_cast<GameScene>(9)), std::out_of_range);
}

// A plain test without a fixture, since the calculation is static and needs no engine.
TEST(SceneLoadingBackgroundTest, NarrowScreensWidenTheBackgroundAndWideOnesKeepItsScale) {
  struct Case {
    float aspect;
    float expected;
  };
  // A 1080 by 1920 background at scale 1: ((1080 * 1) / (1 * 1920) / aspect) * 1.
  const std::vector<Case> cases = {
      {0.5f, 1.125f},      // a tall phone
      {1.5f, 0.375f},
      {2.0f, 1.0f},        // exactly 18 by 9 keeps the scale
      {2.4f, 1.0f},        // wider too
  };
  for (const Case& c : cases) {
    // For an aspect of 0.5: 1080 / 1920 is 0.5625, and divided by 0.5 that is 1.125. At 2.0 the
    // formula would give 0.28125, but from there on the given scale is returned unchanged, so the
    // limit itself counts as wide.
    EXPECT_FLOAT_EQ(SceneLoadingController::FitBackgroundScale(1080, 1920, 1, 1, c.aspect), c.expected) << c.aspect;
  }
  // With both scales at 2 they cancel out inside the brackets, which leaves 1.125, and the final
  // factor of 2 makes it 2.25.
  EXPECT_FLOAT_EQ(SceneLoadingController::FitBackgroundScale(1080, 1920, 2, 2, 0.5f), 2.25f);
}

}  // namespace
}  // namespace tilvane::app
