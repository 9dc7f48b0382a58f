/*
 * Registers the application-wide objects with the dependency container: which class answers each
 * interface and how the object is obtained. InstallBindings is the entry; it runs the group
 * methods in turn, and some of those call further groups for teams, one-time fixes and Nuvela
 * events. Inject must run first, because the audio group and the market check read the pointers it
 * fills. The root object given to the constructor serves the bindings of scene components. Several
 * contracts are bound many times, one line per implementation, so a new provider or emitter joins
 * its family by a line here.
 */
#include "app/composition/ProjectInstaller.h"

#include "analytics/AdjustAdNetworkEventEmitter.h"
#include "analytics/AdjustCatEventEmitter.h"
#include "analytics/AdjustChainOfferEventEmitter.h"
#include "analytics/AdjustCoreGameEventEmitter.h"
#include "analytics/AdjustDesignEventEmitter.h"
#include "analytics/AdjustEventConstants.h"
#include "analytics/AdjustEventEmitter.h"
#include "analytics/AdjustEventHelper.h"
#include "analytics/AdjustLuckyBetEventEmitter.h"
#include "analytics/AdjustMedalRaceEventEmitter.h"
#include "analytics/AdjustMetaProgressEventEmitter.h"
#include "analytics/AdjustMiniGameEventEmitter.h"
#include "analytics/AdjustMissionsEventEmitter.h"
#include "analytics/AdjustMonetizationEventEmitter.h"
#include "analytics/AdjustNLEventEmitter.h"
#include "analytics/AdjustNewSquidGameEventEmitter.h"
#include "analytics/AdjustParrotEventEmitter.h"
#include "analytics/AdjustProgressiveDiscountEventEmitter.h"
#include "analytics/AdjustResourceEventEmitter.h"
#include "analytics/AdjustRewardPassEventEmitter.h"
#include "analytics/AdjustRocketCannonEventEmitter.h"
#include "analytics/AdjustSeasonPassEventEmitter.h"
#include "analytics/RewardPassEventEmitter.h"
#include "analytics/SeasonPassEventEmitter.h"
#include "analytics/AdjustSponsoringEventEmitter.h"
#include "analytics/AdjustSquidGameEventEmitter.h"
#include "analytics/AdjustTechnicalEventEmitter.h"
#include "analytics/AdjustTutorialEventEmitter.h"
#include "analytics/AnalyticsServiceHelper.h"
#include "analytics/notifications/NotificationProviders.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "analytics/EventEmitterFamilies.h"
#include "analytics/FirebaseAdNetworkEventEmitter.h"
#include "analytics/FirebaseBusinessEventEmitter.h"
#include "analytics/FirebaseCoreProgressionEventEmitter.h"
#include "analytics/FirebaseEventEmitter.h"
#include "analytics/FirebaseEventHelper.h"
#include "analytics/FirebaseTechnicalEventEmitter.h"
#include "analytics/FirebaseTutorialEventEmitter.h"
#include "analytics/GameAnalyticsAdEventEmitter.h"
#include "analytics/GameAnalyticsBusinessEventEmitter.h"
#include "analytics/GameAnalyticsCoreProgressEventEmitter.h"
#include "analytics/GameAnalyticsHelper.h"
#include "analytics/GameAnalyticsRemoteConfigProvider.h"
#include "analytics/GameAnalyticsResourceEventEmitter.h"
#include "analytics/GameAnalyticsTutorialEventEmitter.h"
#include "analytics/IAdNetworkEventEmitter.h"
#include "analytics/IBusinessEventEmitter.h"
#include "analytics/ICatEventEmitter.h"
#include "analytics/IChainOfferEventEmitter.h"
#include "analytics/ICoreGameEventEmitter.h"
#include "analytics/IDesignEventEmitter.h"
#include "analytics/ILuckyBetEventEmitter.h"
#include "analytics/IMedalRaceEventEmitter.h"
#include "analytics/IMetaProgressEventEmitter.h"
#include "analytics/IMiniGameEvenEmitter.h"
#include "analytics/IMissionsEventEmitter.h"
#include "analytics/INLEventEmitter.h"
#include "analytics/INewSquidGameEventEmitter.h"
#include "analytics/IParrotEventEmitter.h"
#include "analytics/IProgressiveDiscountEventEmitter.h"
#include "analytics/IResourceEventEmitter.h"
#include "analytics/IRewardPassEventEmitter.h"
#include "analytics/IRocketCannonEventEmitter.h"
#include "analytics/ISeasonPassEventEmitter.h"
#include "analytics/ISponsoringEventEmitter.h"
#include "analytics/ISquidGameEventEmitter.h"
#include "analytics/ITechnicalEventEmitter.h"
#include "analytics/ITutorialEventEmitter.h"
#include "analytics/LocalNotificationManager.h"
#include "analytics/NotificationAdapter.h"
#include "analytics/NotificationManager.h"
#include "analytics/NotificationMessageManager.h"
#include "analytics/NotificationProvider.h"
#include "analytics/NuvelaAdNetworkEvent.h"
#include "analytics/NuvelaCatEvent.h"
#include "analytics/NuvelaChainOfferEvent.h"
#include "analytics/NuvelaCoreGameEvent.h"
#include "analytics/NuvelaDesignEvent.h"
#include "analytics/NuvelaEventHelper.h"
#include "analytics/NuvelaLuckyBetEvent.h"
#include "analytics/NuvelaMedalRaceEvent.h"
#include "analytics/NuvelaMetaProgressEvent.h"
#include "analytics/NuvelaMiniGameEvent.h"
#include "analytics/NuvelaMissionsEvent.h"
#include "analytics/NuvelaMonetizationEvent.h"
#include "analytics/NuvelaNLEvent.h"
#include "analytics/NuvelaNewSquidGameEvent.h"
#include "analytics/NuvelaParrotEvent.h"
#include "analytics/NuvelaProgressiveDiscountEvent.h"
#include "analytics/NuvelaResourceEvent.h"
#include "analytics/NuvelaRewardPassEvent.h"
#include "analytics/NuvelaRocketCannonEvent.h"
#include "analytics/NuvelaSeasonPassEvent.h"
#include "analytics/NuvelaSponsoringEvent.h"
#include "analytics/NuvelaSquidGameEvent.h"
#include "analytics/NuvelaTechnicalEvent.h"
#include "analytics/NuvelaTutorialEvent.h"
#include "analytics/TestNotificationProvider.h"
#include "app/audio/AudioItemsInstaller.h"
#include "app/composition/EconomyScreensBridge.h"
#include "app/audio/AudioManager.h"
#include "app/audio/AudioManagerItem.h"
#include "app/audio/AudioManagerPool.h"
#include "app/audio/CoreSfxManager.h"
#include "app/audio/MetaSfxManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/UiSfxManager.h"
#include "app/composition/AudioManagerItemMaker.h"
#include "app/composition/ContextProviders.h"
#include "app/composition/NetworkDataUpdateStore.h"
#include "app/composition/PlayerDataCacheKeyStore.h"
#include "app/composition/PlayerDataHotFixes.h"
#include "app/composition/PlayerDataSupportMail.h"
#include "app/config/BuildConfigs.h"
#include "app/config/Prefabs.h"
#include "app/services/AsyncManager.h"
#include "app/services/CacheManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/DeviceIdHelper.h"
#include "app/services/GameBackController.h"
#include "app/services/HotFixAction.h"
#include "app/services/HotFixActionManager.h"
#include "app/services/ICacheKeyStore.h"
#include "app/services/IDeviceInfo.h"
#include "app/services/IHotFixPlayerData.h"
#include "app/services/IShareSheet.h"
#include "app/services/InstalledDeviceInfo.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LocationHelper.h"
#include "app/services/LogicUtility.h"
#include "app/services/MapData.h"
#include "app/services/NameManager.h"
#include "app/services/NativeShareHelper.h"
#include "app/services/NetworkHelper.h"
#include "app/services/PreLevelData.h"
#include "app/services/ProjectData.h"
#include "app/services/ServerTimeManager.h"
#include "app/services/SessionData.h"
#include "app/services/StarsAddHotFixAction.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/services/UpdateManager.h"
#include "app/splash/SplashActionsInstaller.h"
#include "app/states/CoreGameState.h"
#include "app/states/FashionGameState.h"
#include "app/states/GameStateManager.h"
#include "app/states/MapState.h"
#include "app/states/MiniGameState.h"
#include "board/systems/CatContextLoseHandler.h"
#include "board/systems/ContextLoseHandler.h"
#include "board/systems/MainContextLoseHandler.h"
#include "board/systems/MedalRaceContextLoseHandler.h"
#include "board/systems/NLContextLoseHandler.h"
#include "debug_panel/DebuggerManager.h"
#include "economy/offers/ChainOfferManager.h"
#include "economy/offers/DecorativeDoubleOfferProvider.h"
#include "economy/offers/DecorativeItemsOfferManager.h"
#include "economy/offers/DoubleCoinManager.h"
#include "economy/offers/DoubleOfferProvider.h"
#include "economy/offers/EndlessTreasureManager.h"
#include "economy/offers/ExtraMoveOfferProvider.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/offers/OfferManager.h"
#include "economy/offers/OfferProvider.h"
#include "economy/offers/SpecialOfferProvider.h"
#include "economy/offers/StarterOfferProvider.h"
#include "economy/offers/IOfferPresenter.h"
#include "economy/shop/AdNetworkManager.h"
#include "economy/shop/AdNetworkSdkManager.h"
#include "economy/shop/DailyRewardManager.h"
#include "economy/shop/IAPManager.h"
#include "economy/shop/IAPSdkManager.h"
#include "economy/shop/LifeManager.h"
#include "app/composition/EconomyAdapters.h"
#include "app/composition/NuvelaGameQueriesAdapter.h"
#include "app/composition/PassAdapters.h"
#include "app/composition/MissionLeagueScreens.h"
#include "app/composition/TournamentEventScreens.h"
#include "app/composition/RaceScreens.h"
#include "live_events/screens/ILavaQuestTutorialHost.h"
#include "live_events/screens/RaceMapFlowRelay.h"
#include "economy/shop/LuckyWheelManager.h"
#include "economy/shop/PiggyBankManager.h"
#include "economy/shop/PowerUpsManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/ResourceHelper.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "economy/shop/StorePageHelpers.h"
#include "economy/shop/SuccessfulResultState.h"
#include "economy/shop/SponsoringInstaller.h"
#include "economy/shop/VideoAdSponsoringNetworkManager.h"
#include "level_scene/CoreGameDependencyResolver.h"
#include "level_scene/CoreGameProgressManager.h"
#include "level_scene/DDAInstaller.h"
#include "level_scene/ServerPublicDataReader.h"
#include "level_scene/HintUsePowerUpManager.h"
#include "level_scene/HudMoveHandler.h"
#include "level_scene/LiveEventsCollection.h"
#include "app/composition/TeamsTournamentLeaveWarning.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "live_events/BanUsersManager.h"
#include "live_events/BannedUsersManager.h"
#include "live_events/CatEventFlowersTimerManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/LiveEventCenter.h"
#include "live_events/LiveEventHudButtonsManager.h"
#include "live_events/framework/LiveEventModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/LiveEventScenariosManager.h"
#include "live_events/LiveEventUIPlacementsManager.h"
#include "live_events/framework/LiveOpsBotManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/medal_race/MedalRaceTournamentHandler.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "live_events/TimeNotifier.h"
#include "live_events/framework/TournamentHandler.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/screens/LiveEventScreens.h"
#include "live_events/WardrobeManager.h"
#include "meta/remote_tasks/RemoteTasksInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/services/AdvertSandbox.h"
#include "platform/services/VideoPlayerSandbox.h"
#include "platform/services/StoreSandbox.h"
#include "platform/services/AnalyticsRecorder.h"
#include "server/APIService.h"
#include "server/AccountManager.h"
#include "server/AccountProvider.h"
#include "server/AddressablesAdapter.h"
#include "server/CacheFileConfigCacheProvider.h"
#include "server/CohortAdapter.h"
#include "server/CohortManager.h"
#include "server/ConfigCacheProvider.h"
#include "server/ConfigContainer.h"
#include "server/ConfigsManager.h"
#include "server/DDADataManager.h"
#include "server/EmailAccountProvider.h"
#include "server/GACohortAdapter.h"
#include "server/GoogleAccountProvider.h"
#include "server/GoogleSignInManager.h"
#include "server/GuestAccountProvider.h"
#include "server/HttpDownloadAdapter.h"
#include "server/HybridConfigManager.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/LiveEventsRemoteConfigContainer.h"
#include "server/LiveGeneralConfigManager.h"
#include "server/MiniGameRemoteContentPreloadProvider.h"
#include "server/MiniGameRemoteContentProvider.h"
#include "server/NakamaRemoteConfigProvider.h"
#include "server/NakamaRequestSender.h"
#include "server/PaymentsConfigContainer.h"
#include "server/PellionRequestManager.h"
#include "server/PingManager.h"
#include "server/ProfileManager.h"
#include "server/RPCFunctionManager.h"
#include "server/RemoteConfigProvider.h"
#include "server/RemoteConfigSelectionManager.h"
#include "server/RemoteContentAdapter.h"
#include "server/RemoteContentDownloadManager.h"
#include "server/RemoteContentLoadingManager.h"
#include "server/RemoteContentManager.h"
#include "server/RemoteContentProvider.h"
#include "server/ServerConnectionInstaller.h"
#include "server/ServerData.h"
#include "server/ServerSession.h"
#include "server/ServerStorageManager.h"
#include "server/ShopPackagesConfigContainer.h"
#include "server/SibAppIdsConfigContainer.h"
#include "side_games/fashion/FashionOfferManager.h"
#include "social/BadWordsFilteringManager.h"
#include "social/ChatMessageManager.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/FriendManager.h"
#include "social/FriendReferralManager.h"
#include "social/ConfigTexts.h"
#include "social/HelpTeammateEventManager.h"
#include "social/NakamaNotificationManager.h"
#include "social/ProfileAvatarManager.h"
#include "social/ReferralManager.h"
#include "social/ReferralRewardClaimManager.h"
#include "storage/IServerStorage.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SecurePlayerPrefs.h"
#include "storage/StoredPlayerCohort.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/ChatSpecialMessageCacher.h"
#include "teams/network/requests/GeneralTeamNetworkManager.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamScriptableObjectsInstaller.h"
#include "app/composition/TeamLoadingOverlay.h"
#include "teams/TeamChestData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamChestNetwork.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/network/requests/TeamJoinCheckNetwork.h"
#include "teams/TeamLeaderboardNetwork.h"
#include "teams/state/TeamStorageManager.h"
#include "teams/TeamTopPlayersLeaderboardManager.h"
#include "teams/TeamTopPlayersTournamentHandler.h"
#include "teams/TeamTopTeamsLeaderboardManager.h"
#include "teams/TeamTopTeamsTournamentHandler.h"
#include "teams/TeamsTournamentData.h"
#include "teams/TeamsTournamentManager.h"
#include "teams/TeamsTournamentNetwork.h"
#include "teams/state/UserMetaDataManager.h"
#include "teams/state/UserMetaDataNetwork.h"
#include "ui/LiveEventUIPlacementProvider.h"
#include "ui/OfferUIPlacementProvider.h"
#include "ui/UIPlacementElement.h"
#include "ui/UIPlacementManager.h"
#include "ui/UIPlacementProvider.h"
#include "ui/WelcomeBackManager.h"

namespace tilvane::app {

// The container goes to the base class, where the group methods reach it as Container. Nothing is
// bound yet: the audio prefabs and build configuration are not available until Inject, so the work
// waits for InstallBindings.
ProjectInstaller::ProjectInstaller(di::DiContainer& container, engine::GameObject& root)
    : Installer(container), _root(root) {}

// Both are asked for in the plain form, not as Optional, and neither is bound by this installer.
// They must therefore already be known to the container before this installer is injected.
void ProjectInstaller::Inject(di::Injector& in) { in(_audioPrefabs)(_buildConfigs); }

// The groups depend on each other, so none can be judged or dropped alone. The cache key store
// bound in InstallManagers needs the PlayerPrefsManager of InstallPlayerPrefs, and
// PassAnalyticsAdapter, also from InstallManagers, asks for emitters that are bound later, in
// InstallAnalyticsManager. When you move a binding, look for its users in the other groups as
// well.
void ProjectInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<server::ConfigsManager>().AsSingle();
  // Bind with a class alone registers it under its own type. Should such a class gain an interface
  // that others ask the container for, its line must change to BindInterfacesAndSelfTo or name the
  // interface, as the map splash installer's does.
  Container.Bind<TilvaneEventSystemManager>().AsSingle();
  InstallGameStates();
  InstallAudioManager();
  InstallNetworkManager();
  InstallPlayerPrefs();
  InstallData();
  InstallManagers();
  InstallServer();
  InstallControllers();
  InstallDebuggerTools();
  InstallHelpers();
  InstallAnalyticsManager();
  InstallAdNetworks();
  InstallTeamClasses();
  InstallContextsLoseHandlers();
  Container.BindInterfacesAndSelfTo<level::LevelModelManager>().AsSingle();
  // Consumers see IShareSheet, so another way of sharing can be put in by changing this one line.
  Container.Bind<IShareSheet>().To<RecordedShareSheet>().AsSingle();
  Container.BindInterfacesAndSelfTo<NativeShareHelper>().AsSingle();
  // This adapter reads both PlayerPrefsManager and BuildConfigs. The first comes from
  // InstallPlayerPrefs; the second has to be supplied from outside this installer, like the
  // installer's own copy of the pointer.
  Container.Bind<ISupportMailData>().To<PlayerDataSupportMail>().AsSingle();
  Container.BindInterfacesAndSelfTo<LogicUtility>().AsSingle();
  // Install runs another installer against this same container, so what it binds joins the
  // application-wide set. The same form is used for the difficulty adjustment and the server
  // connection further down.
  Container.Install<economy::SponsoringInstaller>();
  Container.Install<meta::RemoteTasksInstaller>();
  // The team configuration assets: application-wide team objects read TeamConfig.
  Container.Install<teams::TeamScriptableObjectsInstaller>();
}

// The state manager is bound alongside the four states: map, core game, fashion game and mini
// game. Each state is reachable by its own class and by its interfaces. A new state needs a line
// here before the container can supply it.
void ProjectInstaller::InstallGameStates() {
  Container.BindInterfacesAndSelfTo<GameStateManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapState>().AsSingle();
  Container.BindInterfacesAndSelfTo<CoreGameState>().AsSingle();
  Container.BindInterfacesAndSelfTo<FashionGameState>().AsSingle();
  Container.BindInterfacesAndSelfTo<MiniGameState>().AsSingle();
  // The map scene's installer installs the map's splash through it.
  Container.Bind<MapSplashInstaller, meta::IMapSplashInstaller>().AsSingle();
}

// The order to follow is pool, then factory. The pool's recipe dereferences _audioPrefabs while
// this method runs, not when the first sound plays, so a null pointer would show up here, during
// installation. The pool size comes from AudioManagerPool itself; change it there, not here.
void ProjectInstaller::InstallAudioManager() {
  // The players are made up front so that the first sounds build no objects.
  Container.BindMemoryPool<AudioManagerPool>()
      .WithInitialSize(AudioManagerPool::InitialSize)
      .FromMaker(AudioManagerItemMaker::Recipe(*_audioPrefabs));
  // The factory takes its items from the pool bound just above instead of building them. Code that
  // asks the factory for a player therefore gets one of the prepared items; giving the factory
  // another source would leave the prepared ones unused.
  Container.BindFactory<AudioManagerItem::Factory>().FromPool<AudioManagerPool>();
  // AudioManager lives on an engine object, so it comes from a provider that makes a new object,
  // given the root and a name, and not from a plain constructor call. The name is kept in
  // AudioManager so that other code can refer to the same constant.
  Container.Bind<AudioManager>().FromProvider<AudioManager>(FromNewObject<AudioManager>(_root, AudioManager::ObjectName));
  // The sound items are data loaded from an asset, so the installer class supplies the provider
  // and the container does not construct them itself.
  Container.Bind<AudioItems>().FromProvider<AudioItems>(AudioItemsInstaller::FromAsset());
  // Music, core game, interface and meta sounds each have a manager of their own, bound as
  // separate singles over the shared audio objects above.
  Container.BindInterfacesAndSelfTo<MusicManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<CoreSfxManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<UiSfxManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MetaSfxManager>().AsSingle();
}

// Holds the request side of the network: the API service, the request manager and the general live
// configuration with its receivers. Accounts, ping, server storage and the connection itself are
// bound in InstallServer, so look in both methods when tracing a server dependency.
void ProjectInstaller::InstallNetworkManager() {
  Container.BindInterfacesAndSelfTo<server::APIService>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::PellionRequestManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::LiveGeneralConfigManager>().AsSingle();
  // Bound under its own class alone, unlike the three above; ask for it by that class.
  Container.Bind<server::LiveEventConfigReceivers>().AsSingle();
}

void ProjectInstaller::InstallPlayerPrefs() {
  // The single store behind the player's saved data. The adapters for the cache key, the one-time
  // fixes and the support mail each hold a pointer to it and read its data objects when called.
  // Sharing one instance is what makes them agree: with two stores, a key written through one
  // would not be seen through the other.
  Container.BindInterfacesAndSelfTo<storage::PlayerPrefsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<storage::SecurePlayerPrefs>().AsSingle();
}

// These objects carry state between features, so being single matters more here than for a
// stateless helper. If one were made anew for each consumer, a value written by one feature would
// not reach another.
void ProjectInstaller::InstallData() {
  Container.BindInterfacesAndSelfTo<app::PreLevelData>().AsSingle();
  // Two contracts share one binding: level code asks for the resolver by class, while the economy
  // asks for ILevelPresence and need not know the level scene's type. Splitting this into two
  // separate bindings could give the two sides different objects.
  Container.Bind<level::CoreGameDependencyResolver, economy::ILevelPresence>().AsSingle();
  Container.BindInterfacesAndSelfTo<CoreMetaData>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::CoreLevelAnalyticsData>().AsSingle();
  Container.BindInterfacesAndSelfTo<ProjectData>().AsSingle();
  Container.BindInterfacesAndSelfTo<SessionData>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::ServerData>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::ServerSession>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::TournamentsData>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapData>().AsSingle();
  InstallTeamData();
}

// The teams' shared data is bound with the other data objects, apart from the team managers and
// network classes, which come later through InstallManagers and InstallTeamClasses.
void ProjectInstaller::InstallTeamData() {
  Container.BindInterfacesAndSelfTo<teams::TeamGeneralData>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamsTournamentData>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamChestData>().AsSingle();
}

// Most lines offer a class under its own type and its interfaces. Three other forms need more care
// when edited. Bind with To offers the contract and not the class behind it. BindFromHierarchy
// works with a component and the root object. A contract repeated over several lines forms a
// family whose members are collected together. Near the end of its work the method hands over to
// InstallHotFixActions, and in the middle to InstallTeamFeatureDependencies.
void ProjectInstaller::InstallManagers() {
  Container.BindInterfacesAndSelfTo<economy::RewardManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::CohortManager>().AsSingle();
  // The contract is the abstract adapter, so consumers must ask for CohortAdapter; asking for
  // GACohortAdapter would find no binding in this installer. The cohort manager on the line above
  // can thus stay unaware of which service supplies the cohort.
  Container.Bind<server::CohortAdapter>().To<server::GACohortAdapter>().AsSingle();
  // The interface belongs to storage, and so does its implementation here. Other layers can ask
  // for the player's cohort without naming how it is kept.
  Container.Bind<storage::IPlayerCohort>().To<storage::StoredPlayerCohort>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::IslandTreasureManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::ProfileAvatarManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::DailyRewardManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ShopManager>().AsSingle();
  // UpdateManager, bound next, belongs to the application services, while the store behind this
  // interface sits in the composition folder with the other adapters. The interface keeps the
  // service free of a direct dependency on the adapter.
  Container.Bind<IUpdateDataStore>().To<NetworkDataUpdateStore>().AsSingle();
  Container.BindInterfacesAndSelfTo<UpdateManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::LuckyWheelManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::RPCFunctionManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::DoubleCoinManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::EndlessTreasureManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveOpsBotManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::KnightRaceManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::KnightRaceNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::SpaceRaceManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::KnightRaceHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NewMissionManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::InstantShowDownManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::HintUsePowerUpManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::FashionGameManager>().AsSingle();
  // This helper gets the root object as well as the container, because the class is a component in
  // the object hierarchy rather than something the container constructs. The life, power-up, piggy
  // bank and local notification managers and the coroutine handler are bound the same way.
  // Changing one of them to a plain AsSingle line would cut its tie to the root.
  BindFromHierarchy<side_games::FashionOfferManager>(Container, _root);
  Container.BindInterfacesAndSelfTo<economy::LuckyBetManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::RocketCannonManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::CoreGameProgressManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<IsolateModeManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NotificationMessageManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::PrizeInBoxManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ResourceManager>().AsSingle();
  // What the economy asks of the features above it.
  Container.Bind<economy::ILuckyBetReward>().To<LuckyBetRewardAdapter>().AsSingle();
  // Each of these small interfaces is declared by the economy and answered by an adapter from the
  // composition folder. The dependency thus points from the application down to the economy, and
  // the economy need not include live event headers to learn the life limit of a pass.
  Container.Bind<economy::IPassLifeLimit>().To<PassLifeLimitAdapter>().AsSingle();
  Container.Bind<economy::INLTicketRefill>().To<NLTicketRefillAdapter>().AsSingle();
  Container.Bind<economy::ISquidGameMissions>().To<SquidGameMissionsAdapter>().AsSingle();
  // The economy reports its analytics through this one interface, so it does not have to know the
  // emitter families bound in InstallAnalyticsManager.
  Container.Bind<economy::IEconomyAnalytics>().To<EconomyAnalyticsAdapter>().AsSingle();
  // Unlike the five bindings above, this contract belongs to the application's own services, not
  // to the economy. The adapter is what links the isolate mode to the shop.
  Container.Bind<IIsolateModeTargets>().To<IsolateModeShopAdapter>().AsSingle();
  // These screen classes live in the composition folder and are offered through their interfaces,
  // so a feature can open a screen without depending on the application layer. The class name is
  // bound too, for application code that needs the concrete type.
  Container.BindInterfacesAndSelfTo<MissionLeagueScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<MedalRaceScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<NLScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<NLLevelSource>().AsSingle();
  Container.BindInterfacesAndSelfTo<RaceScreens>().AsSingle();
  // The races' map side for the pre-level popup's mini popups, which the application makes.
  Container.Bind<live_events::RaceMapFlowRelay>().AsSingle();
  // The lava quest popup's tutorial, which the map starts while a map scene lives.
  Container.Bind<live_events::LavaQuestTutorialRelay>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ResourceHelper>().AsSingle();
  // The shop: its shared state, its state machine (which grants at start what a crash kept from the
  // player), the purchase success, the store sandbox, and the screens and features it reaches.
  Container.Bind<economy::ShopData>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ShopStateManager>().AsSingle();
  Container.Bind<economy::SuccessfulResultState>().AsSingle();
  Container.Bind<services::StoreSandbox>().AsSingle();
  Container.BindInterfacesAndSelfTo<EconomyScreensBridge>().AsSingle();
  // The helpers of the five stores are bound whatever the build's market is; no condition is
  // tested here. The choice between them is thus made by their users, not by the container.
  // Compare the SibApp configuration container further down, which is bound for one market alone.
  // A new store needs its helper added beside these.
  Container.Bind<economy::BazaarHelper>().AsSingle();
  Container.Bind<economy::GooglePlayHelper>().AsSingle();
  Container.Bind<economy::MyketHelper>().AsSingle();
  Container.Bind<economy::AppStoreHelper>().AsSingle();
  Container.Bind<economy::SibAppHelper>().AsSingle();
  // Bound with its interfaces, while the helpers above are offered by class alone. Code that needs
  // a store page can therefore ask for an interface and leave the particular store to this object.
  Container.BindInterfacesAndSelfTo<economy::StorePages>().AsSingle();
  BindFromHierarchy<economy::LifeManager>(Container, _root);
  BindFromHierarchy<economy::PowerUpsManager>(Container, _root);
  Container.BindInterfacesAndSelfTo<NameManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::MedalRaceManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::BanUsersManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::DDADataManager>().AsSingle();
  // The difficulty adjustment reads its remote item-generation document from the server's public storage.
  Container.BindInterfacesTo<level::ServerPublicDataReader>().AsSingle();
  // The server data reader above is bound through BindInterfacesTo, which leaves out the class
  // itself, so the difficulty code must ask for it by interface. Keep the reader, the data manager
  // and this installer together when moving any of them.
  Container.Install<level::DDAInstaller>();
  // Called from the middle of this method, so the team managers and their network classes are
  // bound along with the features that use them, and not in InstallTeamClasses, despite that name.
  InstallTeamFeatureDependencies();
  Container.BindInterfacesAndSelfTo<live_events::WardrobeManager>().AsSingle();
  Container.Bind<economy::OfferPopupRelay>().AsSingle();
  // Five implementations share the OfferProvider contract: starter, special, double, extra move
  // and decorative double. A consumer has to take them as a collection, since a request for a
  // single OfferProvider would be ambiguous. A new kind of offer joins by one more line, and a
  // class written without such a line is not found through the contract.
  Container.Bind<economy::OfferProvider>().To<economy::StarterOfferProvider>().AsSingle();
  Container.Bind<economy::OfferProvider>().To<economy::SpecialOfferProvider>().AsSingle();
  Container.Bind<economy::OfferProvider>().To<economy::DoubleOfferProvider>().AsSingle();
  Container.Bind<economy::OfferProvider>().To<economy::ExtraMoveOfferProvider>().AsSingle();
  Container.Bind<economy::OfferProvider>().To<economy::DecorativeDoubleOfferProvider>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::OfferManager>().AsSingle();
  // Two families of placements, one for offers and one for live events, stand behind the same
  // contract. UIPlacementManager below can work with the contract without naming either.
  Container.Bind<ui::UIPlacementProvider>().To<ui::OfferUIPlacementProvider>().AsSingle();
  Container.Bind<ui::UIPlacementProvider>().To<ui::LiveEventUIPlacementProvider>().AsSingle();
  // Placement elements are made on demand from a template, so what is bound is a factory and not a
  // single element. The template path is taken from the element type, which means that no path is
  // written here.
  Container.BindFactory<ui::UIPlacementElement::Factory>().FromRecipe(FromTemplatePath<ui::UIPlacementElement>());
  Container.BindInterfacesAndSelfTo<ui::UIPlacementManager>().AsSingle();
  // Both providers deal with mini game content: one for normal delivery and one for preloading.
  // They are separate classes under one contract, so a change to the shared interface has to be
  // carried into both.
  Container.Bind<server::RemoteContentProvider>().To<server::MiniGameRemoteContentProvider>().AsSingle();
  Container.Bind<server::RemoteContentProvider>().To<server::MiniGameRemoteContentPreloadProvider>().AsSingle();
  // The cache asks for its key through ICacheKeyStore and the key itself is kept in the player's
  // saved data. A change of implementation here also moves where the key is looked for, so content
  // cached under the old key would need handling.
  Container.Bind<ICacheKeyStore>().To<PlayerDataCacheKeyStore>().AsSingle();
  Container.BindInterfacesAndSelfTo<CacheManager>().AsSingle();
  // The two ways of fetching content are offered by class, not behind a common contract. A user
  // must therefore name the one it wants, the addressables or the plain download.
  Container.Bind<server::AddressablesAdapter>().AsSingle();
  Container.Bind<server::HttpDownloadAdapter>().AsSingle();
  // Downloading, loading and the overall management of remote content are three separate singles.
  // The providers that describe the content are the two bound above under RemoteContentProvider.
  Container.BindInterfacesAndSelfTo<server::RemoteContentDownloadManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::RemoteContentLoadingManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::RemoteContentManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<AsyncManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<ServerTimeManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::BannedUsersManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::IAPManager>().AsSingle();
  BindFromHierarchy<analytics::LocalNotificationManager>(Container, _root);
  Container.BindInterfacesAndSelfTo<analytics::NotificationAdapter>().AsSingle();
  // The start of a family of 25 providers under one contract, running down to the missions
  // provider. The first eight cover general reminders such as levels, tasks, lives and offers; the
  // other seventeen follow live events and their offers. A new event that should send
  // notifications needs its provider added to this list.
  Container.Bind<analytics::NotificationProvider>().To<analytics::ConditionlessNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::LevelBasedNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::TaskBasedNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::LuckyWheelNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::DailyRewardNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::LifeNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::InfiniteLifeNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::OfferNotificationProvider>().AsSingle();
  // Bound under its own class and not as a NotificationProvider, although it stands in the middle
  // of the list. Code that collects the family does not receive it; it has to be asked for by
  // name. Binding it like its neighbours would add test notifications to the ordinary ones.
  Container.Bind<analytics::TestNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::SeasonPassNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::FashionGameNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::ChainOfferNotificationProvider>().AsSingle();
  // The chain offer has two providers, this one for its final scenario and the one above for the
  // rest. Both are members of the family, so removing the feature means removing both lines.
  Container.Bind<analytics::NotificationProvider>().To<analytics::ChainOfferFinalScenarioNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::MedalRaceLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::NLLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::MagicBoxLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::DoubleCoinLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::EndlessTreasureLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::TeamsTournamentLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::ParrotLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::RocketCannonLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::SquidGameLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::NewSquidGameLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::ProgressiveDiscountLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::LuckyBetLiveEventNotificationProvider>().AsSingle();
  Container.Bind<analytics::NotificationProvider>().To<analytics::MissionsLiveEventNotificationProvider>().AsSingle();
  // The manager is bound after the providers and sees them through their shared contract, so
  // adding a provider above calls for no change on this line.
  Container.BindInterfacesAndSelfTo<analytics::NotificationManager>().AsSingle();
  // The remote source and the local cache of the configuration are each hidden behind a contract
  // with one implementation. Replacing Nakama as the source, or the file cache as the store, means
  // changing the matching line here.
  Container.Bind<server::RemoteConfigProvider>().To<server::NakamaRemoteConfigProvider>().AsSingle();
  Container.Bind<server::ConfigCacheProvider>().To<server::CacheFileConfigCacheProvider>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::RemoteConfigSelectionManager>().AsSingle();
  // The game-analytics service's copy of the live configuration, the fallback of the choice above.
  Container.BindInterfacesAndSelfTo<analytics::GameAnalyticsRemoteConfigProvider>().AsSingle();
  // Each container handles its own part of the configuration: payments, shop packages and live
  // events. Like the offer providers, they share one contract and are meant to be collected.
  Container.Bind<server::ConfigContainer>().To<server::PaymentsConfigContainer>().AsSingle();
  Container.Bind<server::ConfigContainer>().To<server::ShopPackagesConfigContainer>().AsSingle();
  Container.Bind<server::ConfigContainer>().To<server::LiveEventsRemoteConfigContainer>().AsSingle();
  // The family's size depends on the build: a SibApp build binds four configuration containers, a
  // build for another market binds three. Code that goes through the containers must not count on
  // a fixed number, and nothing outside a SibApp build may require this one. The test reads
  // _buildConfigs at installation time, so the market has to be set before InstallBindings runs.
  if (_buildConfigs->market == Market::SibApp) Container.Bind<server::ConfigContainer>().To<server::SibAppIdsConfigContainer>().AsSingle();
  // Bound after the containers it may draw on, and also under its interfaces, so users need not
  // know that the configuration has more than one source.
  Container.BindInterfacesAndSelfTo<server::HybridConfigManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::TimeNotifier>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::ParrotEventManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::CatEventManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::CatEventFlowersTimerManager>().AsSingle();
  // The two passes are separate managers, each with its own running state. The adapters bound
  // below join them again for callers that care about both.
  Container.BindInterfacesAndSelfTo<live_events::SeasonPassManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::RewardPassManager>().AsSingle();
  // What the passes reach around them: their analytics families, the team chat's gift, and the avatars'
  // golden frame, which asks whether a pass runs.
  Container.Bind<live_events::IPassAnalytics>().To<PassAnalyticsAdapter>().AsSingle();
  // The adapter asks for the chat message cacher as optional. That object is bound in
  // InstallTeamClasses; if its line there were removed, buying a pass would go on working but the
  // gift message would no longer be cached, with no error to show for it.
  Container.Bind<live_events::IPassChatGift>().To<PassChatGiftAdapter>().AsSingle();
  // This adapter looks up the season pass and reward pass managers bound a few lines above. It
  // takes them as optional too, so dropping one of those bindings would make its pass count as not
  // running.
  Container.Bind<social::IPassEventsActivity>().To<PassEventsActivityAdapter>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ChainOfferManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::ProgressiveDiscountManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<economy::DecorativeItemsOfferManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::SuperBallManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LavaQuestManager>().AsSingle();
  // The squid game and the new squid game are two full sets of classes, each with a manager, a
  // missions manager and a tournament manager. Both sets are bound without a condition, so the
  // choice of which event runs lies elsewhere, and a change made to one set does not reach the
  // other.
  Container.BindInterfacesAndSelfTo<live_events::SquidGameMissionsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::SquidGameTournamentManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::SquidGameManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NewSquidGameMissionsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NewSquidGameTournamentManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NewSquidGameManager>().AsSingle();
  BindFromHierarchy<economy::PiggyBankManager>(Container, _root);
  Container.BindInterfacesAndSelfTo<ui::WelcomeBackManager>().AsSingle();
  // Four classes split the work of this event: the manager, the level selection, the tickets and
  // the meta side. The last is bound by class alone, so a new interface on it would not be offered
  // until its line changes.
  Container.BindInterfacesAndSelfTo<live_events::NLManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NLLevelSelectionManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::NLTicketManager>().AsSingle();
  Container.Bind<live_events::NLMetaManager>().AsSingle();
  // The general tournament handler is bound together with the handlers for the medal race and for
  // the two team leaderboards. Each is offered by its own class, so a user that needs a particular
  // tournament should ask for that class.
  Container.BindInterfacesAndSelfTo<live_events::TournamentHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::MedalRaceTournamentHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamTopPlayersTournamentHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamTopTeamsTournamentHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::MissionsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::HelpTeammateEventManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::ProfileManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::ChatMessageManager>().AsSingle();
  // Mind the name: this is the social filter, while teams::BadWordsFilterManager, bound with the
  // team features, is another class. Both are registered, and asking for the wrong one compiles
  // without complaint as long as the members used exist in both.
  Container.BindInterfacesAndSelfTo<social::BadWordsFilteringManager>().AsSingle();
  Container.Bind<social::ConfigTexts>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::FriendManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::NakamaNotificationManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::ReferralManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::FriendReferralManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::ReferralRewardClaimManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::MiniGameManager>().AsSingle();
  // The general live event machinery starts here: the centre, the HUD buttons, popups, screens,
  // scenarios and placements. The managers of the individual events are bound above; adding an
  // event normally touches those lines and not these.
  Container.BindInterfacesAndSelfTo<live_events::LiveEventCenter>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveEventHudButtonsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveEventPopupsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveEventScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveEventScenariosManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<live_events::LiveEventUIPlacementsManager>().AsSingle();
  // Bound as a plain class. The factory is the place where event modules come from, so the modules
  // themselves have no lines of their own in this method.
  Container.Bind<live_events::LiveEventModuleFactory>().AsSingle();
  Container.BindInterfacesAndSelfTo<social::FriendHeartExchangeManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::HudMoveHandler>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::LiveEventsCollection>().AsSingle();
  // Kept in its own method because these bindings belong together: the view of the player data,
  // the manager and the actions it runs.
  InstallHotFixActions();
}

// Joins the leaderboards, team storage, the teams tournament and the team chest with the network
// classes they call. The data objects they share are bound in InstallTeamData, and user metadata
// and the chat message cacher in InstallTeamClasses, so a team feature usually has bindings in
// three places.
void ProjectInstaller::InstallTeamFeatureDependencies() {
  Container.BindInterfacesAndSelfTo<teams::TeamTopPlayersLeaderboardManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamTopTeamsLeaderboardManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamLeaderboardNetwork>().AsSingle();
  // A server class bound among the team features. Other code that sends Nakama requests relies on
  // this line as well, so take care not to lose it when team features are moved or switched off.
  Container.Bind<server::NakamaRequestSender>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::BadWordsFilterManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::NakamaUtils>().AsSingle();
  // The teams start the UI hub's overlay through their own interface.
  Container.Bind<teams::ITeamLoadingOverlay>().To<TeamLoadingOverlay>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamStorageManager>().AsSingle();
  // The tournament and the team chest each have a manager here and a network class further down.
  // Neither half is enough alone: the manager's line without its network class would leave the
  // container unable to supply the requests.
  Container.BindInterfacesAndSelfTo<teams::TeamsTournamentManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamChestManager>().AsSingle();
  Container.Bind<teams::GeneralTeamNetworkManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamJoinCheckNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamsTournamentNetwork>().AsSingle();
  // This class comes from the composition folder, not from the teams. It is bound here through its
  // interfaces so that team code can raise the warning without knowing the application layer.
  Container.BindInterfacesAndSelfTo<TeamsTournamentLeaveWarning>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::GetMembersNetwork>().AsSingle();
  Container.BindInterfacesAndSelfTo<teams::TeamChestNetwork>().AsSingle();
}

void ProjectInstaller::InstallHotFixActions() {
  // The fixes reach the saved data through this interface alone. The adapter behind it grants
  // stars and coins and throws on other resource types, so a new fix that hands out something else
  // needs the adapter extended first.
  Container.Bind<IHotFixPlayerData>().To<PlayerDataHotFixes>().AsSingle();
  Container.BindInterfacesAndSelfTo<HotFixActionManager>().AsSingle();
  // The condition limits this binding to HotFixActionManager: a HotFixAction requested by another
  // class would not be given this one. A further fix needs its own line with the same condition,
  // or the manager will not receive it and the fix will not run.
  Container.Bind<HotFixAction>().To<StarsAddHotFixAction>().AsSingle().WhenInjectedInto<HotFixActionManager>();
}

void ProjectInstaller::InstallServer() {
  // Also bound as the IServerStorage that PlayerPrefsManager mirrors the player's data through.
  Container.BindInterfacesAndSelfTo<server::ServerStorageManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::PingManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<server::GoogleSignInManager>().AsSingle();
  // Three account providers share this contract: guest, email and Google. The guest one also
  // carries an id, so a consumer can ask for it alone, where a request without the id could not
  // tell the three apart. The id is matched as text: a change here must be repeated wherever the
  // guest account is asked for.
  Container.Bind<server::AccountProvider>().To<server::GuestAccountProvider>().AsSingle().WithId("GuestAccount");
  Container.Bind<server::AccountProvider>().To<server::EmailAccountProvider>().AsSingle();
  Container.Bind<server::AccountProvider>().To<server::GoogleAccountProvider>().AsSingle();
  // The account manager stands above the three providers. The Google provider has its sign-in
  // manager bound separately, a few lines up, so dropping Google accounts concerns both lines.
  Container.BindInterfacesAndSelfTo<server::AccountManager>().AsSingle();
  // The connection has an installer of its own, and what it binds lands in this same container.
  // Check there before adding a connection class to this method, to avoid binding it twice.
  Container.Install<server::ServerConnectionInstaller>();
}

void ProjectInstaller::InstallControllers() {
  // The coroutine handler is a component, since coroutines need an engine object to run on. This
  // is why it is taken through the root and not constructed by the container.
  BindFromHierarchy<CoroutineHandler>(Container, _root);
  Container.BindInterfacesAndSelfTo<GameBackController>().AsSingle();
}

void ProjectInstaller::InstallDebuggerTools() {
  // The testers' command object exists only in a developer build: a shipped game holds none.
  if (!debug_panel::DebuggerManager::IsDeveloperBuild()) return;
  // In other builds the method has returned already, so nothing is registered for this class or
  // its interfaces. Code that wants the debugger must ask for it as optional; a plain request
  // would work for testers and fail in a shipped game.
  Container.BindInterfacesAndSelfTo<debug_panel::DebuggerManager>().AsSingle();
}

void ProjectInstaller::InstallHelpers() {
  Container.BindInterfacesAndSelfTo<NetworkHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<LocationHelper>().AsSingle();
  // The device's facts come through an interface, so code that depends on them, such as an id
  // helper, can be given another source under test by changing what is bound here.
  Container.Bind<IDeviceInfo>().To<InstalledDeviceInfo>().AsSingle();
  Container.BindInterfacesAndSelfTo<DeviceIdHelper>().AsSingle();
}

// Several analytics services are served side by side. For each one, its helper or sender is bound
// first and then its emitters, each under the contract of one topic such as tutorial, business or
// resources. A topic is therefore bound once per service that covers it: tutorial events have an
// Adjust, a GameAnalytics and a Firebase emitter in this method. To stop reporting to one service,
// remove its block and leave the contracts.
void ProjectInstaller::InstallAnalyticsManager() {
  Container.Bind<services::AnalyticsRecorder>().AsSingle();
  // Bound before the services' own blocks and by class alone, since it is shared between them and
  // belongs to none.
  Container.Bind<analytics::AnalyticsServiceHelper>().AsSingle();
  // A free function that receives the container and adds its own bindings to it. The emitter
  // families it covers are not listed here, so check it before adding a line that might bind the
  // same type again.
  analytics::BindEventEmitterFamilies(Container);
  // The analytics declare what they want to know about the game in this interface, and the
  // composition folder answers. This keeps the emitters from including the headers of the features
  // they report on.
  Container.Bind<analytics::INuvelaGameQueries>().To<NuvelaGameQueriesAdapter>().AsSingle();
  // The Adjust block begins here: the constants, the emitter and the helper, followed by 23 topic
  // emitters. It is the widest of the blocks that list their contracts one by one.
  Container.Bind<analytics::AdjustEventConstants>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::AdjustEventEmitter>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::AdjustEventHelper>().AsSingle();
  Container.Bind<analytics::ITutorialEventEmitter>().To<analytics::AdjustTutorialEventEmitter>().AsSingle();
  Container.Bind<analytics::IMetaProgressEventEmitter>().To<analytics::AdjustMetaProgressEventEmitter>().AsSingle();
  Container.Bind<analytics::ICoreGameEventEmitter>().To<analytics::AdjustCoreGameEventEmitter>().AsSingle();
  // The contract and the class use different words for the same topic, business and monetization.
  // The Nuvela class uses the second word too, so search for both when following purchase events.
  Container.Bind<analytics::IBusinessEventEmitter>().To<analytics::AdjustMonetizationEventEmitter>().AsSingle();
  Container.Bind<analytics::IResourceEventEmitter>().To<analytics::AdjustResourceEventEmitter>().AsSingle();
  Container.Bind<analytics::ITechnicalEventEmitter>().To<analytics::AdjustTechnicalEventEmitter>().AsSingle();
  // Within the blocks written out in this method, Adjust alone has a line for design events;
  // GameAnalytics and Firebase have none. Removing it would leave the topic to the Nuvela event
  // class.
  Container.Bind<analytics::IDesignEventEmitter>().To<analytics::AdjustDesignEventEmitter>().AsSingle();
  Container.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::AdjustAdNetworkEventEmitter>().AsSingle();
  Container.Bind<analytics::ISponsoringEventEmitter>().To<analytics::AdjustSponsoringEventEmitter>().AsSingle();
  Container.Bind<analytics::IMiniGameEvenEmitter>().To<analytics::AdjustMiniGameEventEmitter>().AsSingle();
  Container.Bind<analytics::INLEventEmitter>().To<analytics::AdjustNLEventEmitter>().AsSingle();
  // Note the leading I. This interface is the contract of one service's emitter; the class of
  // nearly the same name two lines below is what the pass adapter calls.
  Container.Bind<analytics::ISeasonPassEventEmitter>().To<analytics::AdjustSeasonPassEventEmitter>().AsSingle();
  Container.Bind<analytics::IRewardPassEventEmitter>().To<analytics::AdjustRewardPassEventEmitter>().AsSingle();
  // PassAnalyticsAdapter looks up this class and the reward pass one below by their own types. It
  // asks for them as optional, so without these two lines the purchase and claim reports of the
  // passes would stop without any error. An event goes from the pass to the adapter, then to one
  // of these two, chosen by the pass type.
  Container.Bind<analytics::SeasonPassEventEmitter>().AsSingle();
  Container.Bind<analytics::RewardPassEventEmitter>().AsSingle();
  Container.Bind<analytics::IChainOfferEventEmitter>().To<analytics::AdjustChainOfferEventEmitter>().AsSingle();
  Container.Bind<analytics::ICatEventEmitter>().To<analytics::AdjustCatEventEmitter>().AsSingle();
  Container.Bind<analytics::IProgressiveDiscountEventEmitter>().To<analytics::AdjustProgressiveDiscountEventEmitter>().AsSingle();
  Container.Bind<analytics::ILuckyBetEventEmitter>().To<analytics::AdjustLuckyBetEventEmitter>().AsSingle();
  Container.Bind<analytics::IMissionsEventEmitter>().To<analytics::AdjustMissionsEventEmitter>().AsSingle();
  Container.Bind<analytics::IRocketCannonEventEmitter>().To<analytics::AdjustRocketCannonEventEmitter>().AsSingle();
  Container.Bind<analytics::IParrotEventEmitter>().To<analytics::AdjustParrotEventEmitter>().AsSingle();
  Container.Bind<analytics::ISquidGameEventEmitter>().To<analytics::AdjustSquidGameEventEmitter>().AsSingle();
  Container.Bind<analytics::INewSquidGameEventEmitter>().To<analytics::AdjustNewSquidGameEventEmitter>().AsSingle();
  Container.Bind<analytics::IMedalRaceEventEmitter>().To<analytics::AdjustMedalRaceEventEmitter>().AsSingle();
  // The GameAnalytics block covers five topics: core game, business, resources, tutorial and ads.
  // For the others, such as live events, no GameAnalytics emitter is bound here, so a new event
  // does not reach that service by itself.
  Container.BindInterfacesAndSelfTo<analytics::GameAnalyticsHelper>().AsSingle();
  // This is the second binding of the same contract; the first is in the Adjust block. The lines
  // add up and do not replace each other, so a single core game event can be reported to several
  // services.
  Container.Bind<analytics::ICoreGameEventEmitter>().To<analytics::GameAnalyticsCoreProgressEventEmitter>().AsSingle();
  Container.Bind<analytics::IBusinessEventEmitter>().To<analytics::GameAnalyticsBusinessEventEmitter>().AsSingle();
  Container.Bind<analytics::IResourceEventEmitter>().To<analytics::GameAnalyticsResourceEventEmitter>().AsSingle();
  Container.Bind<analytics::ITutorialEventEmitter>().To<analytics::GameAnalyticsTutorialEventEmitter>().AsSingle();
  Container.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::GameAnalyticsAdEventEmitter>().AsSingle();
  // Firebase also covers five topics, but not the same five: it has technical events where
  // GameAnalytics has resources. Do not copy one block's list to the other without checking this.
  Container.BindInterfacesAndSelfTo<analytics::FirebaseEventEmitter>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::FirebaseEventHelper>().AsSingle();
  Container.Bind<analytics::IBusinessEventEmitter>().To<analytics::FirebaseBusinessEventEmitter>().AsSingle();
  Container.Bind<analytics::ITutorialEventEmitter>().To<analytics::FirebaseTutorialEventEmitter>().AsSingle();
  Container.Bind<analytics::ITechnicalEventEmitter>().To<analytics::FirebaseTechnicalEventEmitter>().AsSingle();
  Container.Bind<analytics::ICoreGameEventEmitter>().To<analytics::FirebaseCoreProgressionEventEmitter>().AsSingle();
  Container.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::FirebaseAdNetworkEventEmitter>().AsSingle();
  // Called last, after the three other services. Its events may use the game queries adapter bound
  // near the top of this method, so the two belong together.
  InstallNuvelaEvents();
}

// Here the event classes are bound through BindInterfacesAndSelfTo, not with a contract spelled
// out on each line. Which topics a class answers is thus settled by the interfaces it declares:
// giving one of them a further emitter interface also enlists it for that topic, without an edit
// here.
void ProjectInstaller::InstallNuvelaEvents() {
  // The helper comes first and the 23 event classes follow, one for each topic that the Adjust
  // block also covers. The first thirteen concern live events and offers, the other ten the
  // general game. When a topic is added, both lists are candidates for a new line.
  Container.BindInterfacesAndSelfTo<analytics::NuvelaEventHelper>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaCatEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaChainOfferEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaLuckyBetEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaMedalRaceEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaMissionsEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaNewSquidGameEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaNLEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaParrotEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaProgressiveDiscountEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaRewardPassEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaRocketCannonEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaSeasonPassEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaSquidGameEvent>().AsSingle();
  // From here on the topics are general ones, such as ads, core game, resources and tutorial, and
  // not tied to a particular event.
  Container.BindInterfacesAndSelfTo<analytics::NuvelaAdNetworkEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaCoreGameEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaDesignEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaMetaProgressEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaMiniGameEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaMonetizationEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaResourceEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaSponsoringEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaTechnicalEvent>().AsSingle();
  Container.BindInterfacesAndSelfTo<analytics::NuvelaTutorialEvent>().AsSingle();
}

void ProjectInstaller::InstallAdNetworks() {
  // The advert and video sandboxes are components, so each comes from a provider that makes a new
  // named object and receives the root. StoreSandbox, in contrast, is bound as a plain single in
  // InstallManagers.
  Container.Bind<services::AdvertSandbox>().FromProvider<services::AdvertSandbox>(
      FromNewObject<services::AdvertSandbox>(_root, "AdvertSandbox"));
  Container.Bind<services::VideoPlayerSandbox>().FromProvider<services::VideoPlayerSandbox>(
      FromNewObject<services::VideoPlayerSandbox>(_root, "VideoPlayerSandbox"));
  // The manager is what the game talks to, while the network's own SDK stays behind the contract
  // on the next line.
  Container.BindInterfacesAndSelfTo<economy::AdNetworkManager>().AsSingle();
  // One implementation stands behind the SDK contract, the video advert sponsoring network. Users
  // must ask for AdNetworkSdkManager, because the concrete class is not offered by this line.
  Container.Bind<economy::AdNetworkSdkManager>().To<economy::VideoAdSponsoringNetworkManager>().AsSingle();
}

// Small in spite of its name: it has the user metadata and the chat message cacher. The team
// managers are bound through InstallManagers.
void ProjectInstaller::InstallTeamClasses() {
  Container.BindInterfacesAndSelfTo<teams::UserMetaDataManager>().AsSingle();
  Container.Bind<teams::IUserMetaDataNetwork>().To<teams::UserMetaDataNetwork>().AsSingle();
  // The pass gift adapter depends on this line, but through an optional lookup, so removing it
  // raises no error there.
  Container.BindInterfacesAndSelfTo<teams::ChatSpecialMessageCacher>().AsSingle();
}

// Four handlers share one contract: the main one and one each for the cat event, the NL event and
// the medal race. An event that has something of its own to lose with a level adds its handler
// here; without a line, code that collects the handlers would not know of it.
void ProjectInstaller::InstallContextsLoseHandlers() {
  Container.Bind<board::ContextLoseHandler>().To<board::MainContextLoseHandler>().AsSingle();
  Container.Bind<board::ContextLoseHandler>().To<board::CatContextLoseHandler>().AsSingle();
  Container.Bind<board::ContextLoseHandler>().To<board::NLContextLoseHandler>().AsSingle();
  Container.Bind<board::ContextLoseHandler>().To<board::MedalRaceContextLoseHandler>().AsSingle();
}

}  // namespace tilvane::app
