/*
 * Fills the map scene's container with its states, popup handlers, automatic actions, popup
 * factories and the managers around them. InstallBindings is the single entry and runs the other
 * Install methods in a fixed order: templates are registered before the factories that name them,
 * and handlers are bound in the sequence their lists depend on. Template paths come mostly from
 * the injected UIPrefabs and pass through TemplatePath, which throws while the scene is being
 * installed if a path is empty or unregistered. The last part of the work asks the parent
 * container what the application already offers and binds fallbacks for the rest.
 */
#include "meta/flow/MetaSceneInstaller.h"

#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "ui/UIPlacementElement.h"
#include "ui/UIPlacementManager.h"

#include <stdexcept>
#include <string>
#include <tuple>

#include "app/config/CoreLevelContext.h"
#include "app/config/OffersConfig.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "economy/offers/OfferManager.h"
#include "economy/shop/ShopData.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "level_scene/NewMissionProgressAction.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/DecorationScenarioActionHandler.h"
#include "meta/flow/DefaultStatePersistentJobAction.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/PassButtonHost.h"
#include "meta/flow/PassPopupHost.h"
#include "live_events/screens/PassScreenTemplates.h"
#include "meta/flow/DoubleCoinActivationScenarioActionHandler.h"
#include "meta/flow/MapOfferPresenter.h"
#include "meta/flow/FashionGameActivationScenarioActionHandler.h"
#include "meta/flow/LiveEventScenarioActionHandler.h"
#include "meta/flow/LuckyWheelRemoteActionHandler.h"
#include "meta/flow/NewSquidGameActionHandler.h"
#include "meta/flow/NotificationActionHandler.h"
#include "meta/flow/OpenNLActionHandler.h"
#include "meta/flow/RewardPassActivationScenraioActionHandler.h"
#include "meta/flow/RewardPassFinishRewardsActionHandler.h"
#include "meta/flow/SeasonPassActivationScenarioActionHandler.h"
#include "meta/flow/SeasonPassFinishRewardsActionHandler.h"
#include "meta/flow/ShowAccountRetrievedActionHandler.h"
#include "meta/flow/SquidGameActionHandler.h"
#include "meta/flow/LuckyWheelScreenHost.h"
#include "meta/flow/ScreenTutorialHost.h"
#include "meta/flow/SuperBallActivationMessageActionHandler.h"
#include "meta/flow/TeamChestMainPopupActionHandler.h"
#include "meta/flow/TutorialActionHandler.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/DefaultState.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/DailyRewardController.h"
#include "meta/flow/SmallPopups.h"
#include "meta/flow/WelcomeBackPopupController.h"
#include "meta/flow/DailyRewardTemplate.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/LetterPopupController.h"
#include "meta/flow/LetterPopupTemplate.h"
#include "meta/flow/ServerRemoteLetterSource.h"
#include "meta/flow/LevelStatusState.h"
#include "meta/flow/LevelsComingSoonPopupHandler.h"
#include "meta/flow/LiveEventMapScreens.h"
#include "meta/flow/MedalRaceMapFlow.h"
#include "meta/flow/InstantShowDownMapFlow.h"
#include "meta/flow/SmallEventMapFlow.h"
#include "live_events/screens/NewMissionScreenTemplates.h"
#include "meta/flow/PrizeInBoxMapFlow.h"
#include "meta/flow/RaceMapFlow.h"
#include "live_events/screens/InstantShowDownScreenTemplates.h"
#include "live_events/screens/SmallEventScreenTemplates.h"
#include "live_events/screens/PrizeInBoxScreenTemplates.h"
#include "live_events/screens/RaceScreenTemplates.h"
#include "meta/flow/MissionLeagueMapFlow.h"
#include "live_events/screens/MedalRaceHintController.h"
#include "live_events/screens/MedalRaceScreenTemplates.h"
#include "live_events/screens/MissionLeagueScreenData.h"
#include "live_events/screens/MissionLeagueScreenTemplates.h"
#include "live_events/screens/NewSquidGameHintPopupController.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "live_events/screens/SquidGameMissionsTab.h"
#include "meta/flow/InstantShowDownMapScreens.h"
#include "meta/flow/NLMapScreens.h"
#include "meta/flow/NLPlayButtonController.h"
#include "meta/flow/PassMapScreens.h"
#include "meta/flow/ReferralMapScreens.h"
#include "social/SocialViewPaths.h"
#include "social/screens/AddFriendPopup.h"
#include "social/screens/FriendDetailsController.h"
#include "social/screens/FriendInvitationDetailsController.h"
#include "social/screens/ReceiveLifeFromFriendRowController.h"
#include "social/screens/ReferralRewardEntityController.h"
#include "social/screens/ReferralSharePopupController.h"
#include "social/screens/SendOrReceiveLiveFriendPresenter.h"
#include "social/screens/SocialScreenTemplates.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MapAreasSceneBridge.h"
#include "meta/map/objects/MapAreaLockController.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/StarInfoPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MapItemPreviewState.h"
#include "meta/flow/NewTaskCanvasController.h"
#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/flow/MapObjectsPlacer.h"
#include "meta/flow/MapObjectsSceneBridge.h"
#include "meta/flow/MapPopupHandler.h"
#include "meta/flow/MapPopupTemplates.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/TeamPopupHandlers.h"
#include "meta/flow/CorePopupHandlers.h"
#include "meta/flow/CurrentPopupCloser.h"
#include "meta/flow/SupportPopup.h"
#include "meta/flow/NameInputPopups.h"
#include "meta/flow/MapSplash.h"
#include "meta/flow/MetaGameInstaller.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/NameInputPopupController.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/ObjectVariationPopupHandler.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/PopupState.h"
#include "meta/flow/RainbowAdPopupHandler.h"
#include "meta/flow/SplashState.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "meta/flow/SquidGameState.h"
#include "meta/flow/TaskListFlow.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasklist/NewsTab.h"
#include "meta/map/tasklist/NewsTabTemplates.h"
#include "meta/map/tasklist/NotEnoughStarsController.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "meta/map/tasklist/RedesignTabTemplates.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasklist/TaskListTemplates.h"
#include "meta/flow/TaskState.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/camera/NewDayController.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasks/MetaConfigInstallers.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskListData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "meta/remote_tasks/RemoteTasksInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "storage/PlayerPrefsManager.h"
#include "teams/state/TeamMetaWorldManager.h"
#include "teams/screens/TeamPanelController.h"
#include "meta/flow/WardrobeMapHooks.h"
#include "teams/screens/TeamInstaller.h"
#include "teams/screens/TeamPanelManager.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/SaveProgressPopupController.h"
#include "ui/settings/SettingsInstaller.h"

namespace tilvane::meta {
namespace {

// Binds one state object under the shared IStateEntity type, told apart by its state id.
// MetaGameStateManager::Inject asks for the ids 1 to MetaSceneStateCount, so the object bound here
// under Splash ends up in the table slot with Splash's number. Forgetting a state does not fail
// during installation, because that lookup is optional; ChangeState throws std::logic_error the
// first time the state is entered.
template <class TState>
void BindState(di::DiContainer& container, MetaSceneState id) {
  // The condition keeps the eight IStateEntity bindings out of reach of other classes, so a state
  // can be entered only through the state machine. The word template is needed because the type
  // returned after To<TState> depends on TState, and without it the compiler would read the
  // following angle bracket as a comparison.
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle().template WhenInjectedInto<MetaGameStateManager>();
}

// Adds one handler to the list of automatic actions. The bindings share the ActionHandler type and
// carry no id, so the position of a call among the other BindAction calls is the only thing that
// tells the order. Insert a new action at the place its tie-break rank calls for, not simply at
// the end.
template <class THandler>
void BindAction(di::DiContainer& container) {
  container.Bind<live_events::ActionHandler>().To<THandler>().AsSingle();
}

// Adds one handler to the list of popup handlers, under the common PopupHandler type and without
// an id. Callers still pick a popup by its concrete class, as MetaSceneBackController does with
// ShowPopup<ExitConfirmationPopupHandler>, so a handler class that is used that way needs its line
// in InstallStates.
template <class THandler>
void BindPopupHandler(di::DiContainer& container) {
  container.Bind<PopupHandler>().To<THandler>().AsSingle();
}

// Logs that a popup cannot be shown; the fallback factories below call it just before they return
// null. With "lucky-bet" the line starts "[MetaSceneInstaller]: the lucky-bet popup is not
// available in this build". The prefix is wrapped in std::string first because two character
// pointers cannot be joined with +.
void ReportUnavailable(const char* popup) {
  app::LogHelper::WriteError(std::string("[MetaSceneInstaller]: the ") + popup +
                             " popup is not available in this build; the map stays on its idle state.");
}

// Until the application binds the popups through which the map starts a level.
class UnavailablePreLevelPopupFactory final : public level::PreLevelPopupFactory {
 public:
  // Both arguments are ignored and the callback is never run, so the null result is the caller's
  // only sign that no popup was made. Code that waits for the callback to go on would wait for
  // ever.
  ui::PopupController* Create(app::CoreLevelContext, std::function<void()>) override {
    ReportUnavailable("pre-level");
    return nullptr;
  }
};

// A class of its own is needed because the mini-game factory is a separate contract: its Create
// takes just the callback, with no level context. The result is the same as for the ordinary
// pre-level popup, an error in the log and a null.
class UnavailableMiniGamePreLevelPopupFactory final : public level::MiniGamePreLevelPopupFactory {
 public:
  ui::PopupController* Create(std::function<void()>) override {
    ReportUnavailable("mini-game pre-level");
    return nullptr;
  }
};

// The same fallback for the third contract, whose Create takes a flag and a callback. Both are
// dropped, so the outcome does not depend on the flag.
class UnavailableLuckyBetPopupFactory final : public level::LuckyBetPopupFactory {
 public:
  ui::PopupController* Create(bool, std::function<void()>) override {
    ReportUnavailable("lucky-bet");
    return nullptr;
  }
};

}  // namespace

// Runs before InstallBindings, which dereferences the prefab list in its first line and the splash
// installer near its end; these two are therefore required. The three configs are optional and may
// stay null. They are never dereferenced in this class, just handed on as pointers when the
// catalogue popups and the placement cards register their templates.
void MetaSceneInstaller::Inject(di::Injector& in) {
  in(_uiPrefabs)(_mapSplashInstaller).Optional(_offersConfig).Optional(_seasonPassConfigs).Optional(_rewardPassConfigs);
}

// The one entry point, and its order matters. States and handlers are bound before the factories,
// and MetaGameInstaller follows both. The application fallbacks look at the parent container
// alone, so they do not depend on what the earlier steps put into this one. An exception from any
// step leaves this method at once, and the steps after it do not run.
void MetaSceneInstaller::InstallBindings() {
  // Has to be first: InstallFactories passes paths such as LivesPopup to TemplatePath without
  // registering them itself, and TemplatePath throws for a path that has no template at that
  // moment.
  RegisterMetaSceneTemplates(*_uiPrefabs);
  InstallStates();
  InstallFactories();
  InstallCataloguePopups();
  Container.Install<MetaGameInstaller>();
  InstallSplashActions();
  InstallApplicationStandIns();
  InstallTeamPanel();
  InstallSettings();
}

// Binds the state machine, the managers beside it, the automatic actions, the popup handlers and
// the state objects. The eight states are spread through the method: five before the actions, Task
// after the fourteenth handler, and SquidGame and NewSquidGame after the forty-third. A ninth
// state would also need MetaSceneStateCount raised, since Inject stops at that number and
// ChangeState rejects anything above it with std::out_of_range.
void MetaSceneInstaller::InstallStates() {
  // Bound both as itself and by its interfaces. Classes such as MetaSceneBackController ask for
  // the concrete type, while the container reaches it as an IInitializable to run Initialize.
  // Bound as itself alone, it would lose that call and the map would never enter its opening
  // state.
  Container.BindInterfacesAndSelfTo<MetaGameStateManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<PopupManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<AutomaticActionManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LetterManager>().AsSingle();
  // The source is offered through its interface, so another supplier of letters can replace the
  // server one by changing this line, without touching the code that reads them.
  Container.Bind<IRemoteLetterSource>().To<ServerRemoteLetterSource>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapAreaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapAreasSceneBridge>().AsSingle();
  // The template path is not fixed here but is the first argument of each Create call, so one
  // factory can make locks with different looks. For the same reason there is no path to run
  // through TemplatePath, and a wrong one shows up only when a lock is made.
  Container.BindFactory<MapAreaLockController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  Container.BindInterfacesAndSelfTo<MapHud>().AsSingle();
  BindState<SplashState>(Container, MetaSceneState::Splash);
  BindState<DefaultState>(Container, MetaSceneState::Default);
  BindState<PopupState>(Container, MetaSceneState::Popup);
  BindState<LevelStatusState>(Container, MetaSceneState::LevelStatus);
  BindState<MapItemPreviewState>(Container, MetaSceneState::MapItemPreview);
  InstallAutomaticActions();
  // The action handlers' slots come first, then the popup handlers in their list order, with the task
  // state after the fourteenth and the squid-game states after the forty-third.
  BindPopupHandler<LivesPopupHandler>(Container);  // 1
  // The trailing numbers are positions in the handler list, not ids that the code reads. When a
  // handler is added or moved, renumber the ones after it, so that the remarks about the
  // fourteenth and the forty-third stay true.
  BindPopupHandler<SettingsPopupHandler>(Container);  // 2
  BindPopupHandler<RatingPopupHandler>(Container);  // 3
  BindPopupHandler<SpecialOfferPopupHandler>(Container);  // 4
  BindPopupHandler<ExitConfirmationPopupHandler>(Container);  // 5
  BindPopupHandler<IslandTreasurePopupHandler>(Container);  // 6
  BindPopupHandler<DailyRewardPopupHandler>(Container);  // 7
  BindPopupHandler<NewPowerUpPopupHandler>(Container);  // 8
  BindPopupHandler<FreeLifeAdPopupHandler>(Container);  // 9
  BindPopupHandler<RainbowAdPopupHandler>(Container);  // 10
  BindPopupHandler<FreeGemAdPopupHandler>(Container);  // 11
  BindPopupHandler<ChainOfferPopupHandler>(Container);  // 12
  BindPopupHandler<ParrotPopupHandler>(Container);  // 13
  BindPopupHandler<TaskListPopupHandler>(Container);  // 14
  BindState<TaskState>(Container, MetaSceneState::Task);
  BindPopupHandler<ObjectVariationPopupHandler>(Container);  // 15
  BindPopupHandler<CatProgressionEventPopupHandler>(Container);  // 16
  BindPopupHandler<CatSagaPopupHandler>(Container);  // 17
  BindPopupHandler<SeasonPassActivationPopupHandler>(Container);  // 18
  BindPopupHandler<RewardPassActivationPopupHandler>(Container);  // 19
  BindPopupHandler<SeasonPassPopupHandler>(Container);  // 20
  BindPopupHandler<RewardPassPopupHandler>(Container);  // 21
  BindPopupHandler<SeasonPassReadyRewardsPopupHandler>(Container);  // 22
  BindPopupHandler<RewardPassReadyRewardsPopupHandler>(Container);  // 23
  BindPopupHandler<SeasonPassFinishPopupHandler>(Container);  // 24
  BindPopupHandler<RewardPassFinishPopupHandler>(Container);  // 25
  BindPopupHandler<UpdatePopupHandler>(Container);  // 26
  BindPopupHandler<PiggyBankPopupHandler>(Container);  // 27
  BindPopupHandler<PiggyBankInfoPopupHandler>(Container);  // 28
  BindPopupHandler<WelcomeBackPopupHandler>(Container);  // 29
  BindPopupHandler<LuckyWheelPopupHandler>(Container);  // 30
  // The wheel's host and the tutorial host on the next line are ordinary scene objects and not
  // popup handlers. They take no place in the list, which is why the count goes on from 30 to 31
  // across them.
  Container.BindInterfacesAndSelfTo<LuckyWheelScreenHost>().AsSingle();
  Container.BindInterfacesAndSelfTo<ScreenTutorialHost>().AsSingle();
  BindPopupHandler<PrizeInBoxPopupHandler>(Container);  // 31
  BindPopupHandler<DoubleCoinPopupHandler>(Container);  // 32
  BindPopupHandler<EndlessTreasurePopupHandler>(Container);  // 33
  BindPopupHandler<FashionGameActivationPopupHandler>(Container);  // 34
  BindPopupHandler<NLMainPopupHandler>(Container);  // 35
  BindPopupHandler<MissionsPopupHandler>(Container);  // 36
  BindPopupHandler<DoubleOfferPopupHandler>(Container);  // 37
  BindPopupHandler<DecorativeDoubleOfferPopupHandler>(Container);  // 38
  BindPopupHandler<LuckyBetPopupHandler>(Container);  // 39
  BindPopupHandler<ProgressiveDiscountPopupHandler>(Container);  // 40
  BindPopupHandler<RocketCannonPopupHandler>(Container);  // 41
  BindPopupHandler<NewProfileUnlockedPopupHandler>(Container);  // 42
  BindPopupHandler<BanPopupHandler>(Container);  // 43
  BindState<SquidGameState>(Container, MetaSceneState::SquidGame);
  BindState<NewSquidGameState>(Container, MetaSceneState::NewSquidGame);
  BindPopupHandler<LetterPopupHandler>(Container);  // 44
  BindPopupHandler<MapAreaCompletedPopupHandler>(Container);  // 45
  BindPopupHandler<WardrobePopupHandler>(Container);  // 46
  BindPopupHandler<WardrobeActivationPopupHandler>(Container);  // 47
  BindPopupHandler<MedalRaceMainPopupHandler>(Container);  // 48
  BindPopupHandler<MedalRaceActivationPopupHandler>(Container);  // 49
  BindPopupHandler<MedalRacePreActivationPopupHandler>(Container);  // 50
  BindPopupHandler<SquidGamePreActivationPopupHandler>(Container);  // 51
  BindPopupHandler<SquidGamePopupHandler>(Container);  // 52
  BindPopupHandler<NewSquidGamePreActivationPopupHandler>(Container);  // 53
  BindPopupHandler<TeamsTournamentActivationPopupHandler>(Container);  // 54
  BindPopupHandler<TeamsTournamentJoinTeamPopupHandler>(Container);  // 55
  BindPopupHandler<TeamsTournamentMainPopupHandler>(Container);  // 56
  BindPopupHandler<TeamsTournamentReminderPopupHandler>(Container);  // 57
  BindPopupHandler<TeamChestActivationPopupHandler>(Container);  // 58
  BindPopupHandler<TeamChestJoinTeamPopupHandler>(Container);  // 59
  BindPopupHandler<TeamChestMainPopupHandler>(Container);  // 60
  BindPopupHandler<DecorativeItemsOfferPopupHandler>(Container);  // 61
  BindPopupHandler<ReferralPopupHandler>(Container);  // 62
  BindPopupHandler<ReferralEnterCodePopupHandler>(Container);  // 63
  BindPopupHandler<LevelsComingSoonPopupHandler>(Container);  // 64
  BindPopupHandler<AlternativePaymentNotifPopupHandler>(Container);  // 65
  BindPopupHandler<FashionOfferPopupHandler>(Container);  // 66
  BindPopupHandler<StarInfoPopupHandler>(Container);  // 67
  BindPopupHandler<TeamPopupHandler>(Container);  // 68
  BindPopupHandler<TeamPanelInfoPopupHandler>(Container);  // 69
  BindPopupHandler<TeamPreJoinPopupHandler>(Container);  // 70
  BindPopupHandler<KnightRaceActivationPopupHandler>(Container);  // 71
  BindPopupHandler<KnightRaceMainPopupHandler>(Container);  // 72
  BindPopupHandler<KnightRaceInfoPopupHandler>(Container);  // 73
  BindPopupHandler<NewMissionActivationPopupHandler>(Container);  // 74
  BindPopupHandler<NewMissionRewardsPopupHandler>(Container);  // 75
  BindPopupHandler<MapPopupHandler>(Container);  // 76
  BindPopupHandler<InstantShowDownPopupHandler>(Container);  // 77
  BindPopupHandler<InstantShowDownInfoPopupHandler>(Container);  // 78
  BindPopupHandler<LiveEventPopupHandler>(Container);  // 79
  BindPopupHandler<SpaceRaceActivationPopupHandler>(Container);  // 80
  BindPopupHandler<SpaceRaceMainPopupHandler>(Container);  // 81
  BindPopupHandler<SpaceRaceInfoPopupHandler>(Container);  // 82
  BindPopupHandler<LiveEventInfoPopupHandler>(Container);  // 83
  // From here on the handler list is complete. The lines that follow bind the objects which serve
  // the map's event, pass and referral screens, and they carry no number because their place does
  // not affect the order of the handlers.
  Container.BindInterfacesAndSelfTo<LiveEventMapScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<PassMapScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<InstantShowDownMapScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<NLMapScreens>().AsSingle();
  Container.BindInterfacesAndSelfTo<ReferralMapScreens>().AsSingle();
  // Bound by its interfaces alone, unlike the screens above. Code that needs the referral popups
  // has to ask for an interface the class implements and cannot ask for ReferralPopups itself.
  Container.BindInterfacesTo<ReferralPopups>().AsSingle();
  // The season and reward passes' own action comes with their factories, so it is the last of the list.
  BindAction<RewardPassActivationScenraioActionHandler>(Container);  // 20
}

// Binds the first nineteen of the twenty automatic actions, then the managers and hosts that go
// with them. InstallStates calls this before its first popup handler and binds the twentieth
// action itself at its very end, so the full order can be read only from both methods together.
void MetaSceneInstaller::InstallAutomaticActions() {
  // The map's automatic actions, in their tie-break order (the last one is bound with the passes).
  BindAction<ShowAccountRetrievedActionHandler>(Container);           // 1
  BindAction<TutorialActionHandler>(Container);                       // 2
  BindAction<NotificationActionHandler>(Container);                   // 3
  BindAction<DecorationScenarioActionHandler>(Container);             // 4
  BindAction<SeasonPassActivationScenarioActionHandler>(Container);   // 5
  BindAction<SeasonPassFinishRewardsActionHandler>(Container);        // 6
  BindAction<RewardPassFinishRewardsActionHandler>(Container);        // 7
  BindAction<FashionGameActivationScenarioActionHandler>(Container);  // 8
  BindAction<OpenNLActionHandler>(Container);                         // 9
  BindAction<SquidGameActionHandler>(Container);                      // 10
  BindAction<NewSquidGameActionHandler>(Container);                   // 11
  BindAction<DoubleCoinActivationScenarioActionHandler>(Container);   // 12
  BindAction<TeamChestMainPopupActionHandler>(Container);             // 13
  BindAction<DefaultStatePersistentJobAction>(Container);             // 14
  BindAction<level::NewMissionProgressAction>(Container);             // 15
  // The sixteenth place is filled by a nested installer and not by BindAction. The call must stay
  // between NewMissionProgressAction and LuckyWheelRemoteActionHandler: moved to the end of the
  // list, for example, the remote tasks would rank behind the super-ball message, and actions 17
  // to 19 would each move up by one.
  Container.Install<RemoteTaskMapInstaller>();                        // 16
  BindAction<LuckyWheelRemoteActionHandler>(Container);               // 17
  BindAction<LiveEventScenarioActionHandler>(Container);              // 18
  BindAction<SuperBallActivationMessageActionHandler>(Container);     // 19
  Container.BindInterfacesAndSelfTo<DefaultStatePersistentJobManager>().AsSingle();
  // The events' map screens, as far as the actions ask them; their features bind the full ones.
  Container.BindInterfacesAndSelfTo<SeasonPassMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<RewardPassMetaManager>().AsSingle();
  // The interface belongs to live_events and the class to the map. The pass code can thus work
  // with a button host without including anything from the map, and this line is where the two
  // meet.
  Container.Bind<live_events::IPassButtonHost>().To<PassButtonHost>().AsSingle();
  Container.BindInterfacesAndSelfTo<FashionGameMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<NLMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<DoubleCoinMetaManager>().AsSingle();
  // The personal offers open their popups through the map's queue while the map lives.
  Container.BindInterfacesAndSelfTo<MapOfferPresenter>().AsSingle();
}

// Installs the settings feature and then what the map adds to it: a way to close the current
// popup, the support popup with its parts, and the name input popups. The name input popup's own
// factory is not bound here but in InstallFactories, so that method is needed for the profile's
// name change to work.
void MetaSceneInstaller::InstallSettings() {
  // The settings popup and its tabs' services; its language popup closes the settings popup through the queue
  // and its profile popup opens the map's name input popup.
  Container.Install<ui::SettingsInstaller>();
  Container.BindInterfacesAndSelfTo<CurrentPopupCloser>().AsSingle();
  // Registers the support templates ahead of the six factories below. TemplatePath is evaluated as
  // an argument while each factory is being bound, not when a popup is first opened, so a
  // registration placed after them would come too late and installation would throw.
  RegisterSupportPopupTemplates(*_uiPrefabs);
  Container.Bind<SupportTexts>().AsSingle();
  Container.BindFactory<SupportPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("supportPopup", _uiPrefabs->supportPopup));
  Container.BindFactory<SupportCategoryController::Factory>().FromComponentInNewTemplate(
      TemplatePath("supportCategory", _uiPrefabs->supportCategory));
  Container.BindFactory<SupportQuestionTitleController::Factory>().FromComponentInNewTemplate(
      TemplatePath("supportQuestionTitle", _uiPrefabs->supportQuestionTitle));
  Container.BindFactory<SupportQuestionController::Factory>().FromComponentInNewTemplate(
      TemplatePath("supportQuestion", _uiPrefabs->supportQuestion));
  Container.BindFactory<SupportLinkController::Factory>().FromComponentInNewTemplate(TemplatePath("supportLink", _uiPrefabs->supportLink));
  Container.BindFactory<SupportImageController::Factory>().FromComponentInNewTemplate(TemplatePath("supportImage", _uiPrefabs->supportImage));
  Container.BindInterfacesAndSelfTo<SupportPopups>().AsSingle();
  Container.BindInterfacesAndSelfTo<NameInputPopups>().AsSingle();
}

// Brings in the team feature through its own installer and then adds the map's side of it. It runs
// after InstallCataloguePopups, which has already bound the pre-join popup's factory.
void MetaSceneInstaller::InstallTeamPanel() {
  // The team feature's map scene: its panel, managers, request classes, scene state and signals.
  Container.Install<teams::TeamInstaller>();
  // This class and the next three are bound by their interfaces alone. Team and event code can ask
  // the map to open a popup or start a tutorial through those interfaces, but cannot depend on the
  // map's concrete classes. A new method that such code should call has to be added to an
  // interface first.
  Container.BindInterfacesTo<TeamPanelPopups>().AsSingle();
  Container.BindInterfacesTo<TeamsTournamentPopups>().AsSingle();
  Container.BindInterfacesTo<TeamsTournamentTutorialStarter>().AsSingle();
  Container.BindInterfacesTo<TeamChestPopups>().AsSingle();
}

// Checks a template path at binding time and returns it unchanged. The field name serves the error
// text alone: an empty LivesPopup gives "[MetaSceneInstaller]: UIPrefabs.LivesPopup names no
// template". Spell the name exactly like the UIPrefabs member, since nothing compares the two. The
// result is the same reference that came in, not a copy, so it lives only as long as the caller's
// string; the callers here pass members of the injected prefab list.
const std::string& MetaSceneInstaller::TemplatePath(std::string_view field, const std::string& path) const {
  // Handled apart from an unknown path so that a field left blank in the prefab list gets a
  // message of its own. Otherwise the second check would report an empty pair of quotes, which
  // says much less about the cause.
  if (path.empty()) {
    throw std::invalid_argument("[MetaSceneInstaller]: UIPrefabs." + std::string(field) + " names no template");
  }
  // Looks at the registrations as they are at this moment, so the matching Register call must
  // already have run. The exception stops the installation and names the field, where otherwise
  // the mistake would stay hidden until a player opened that popup.
  if (!engine::Resources::HasTemplate(path)) {
    throw std::invalid_argument("[MetaSceneInstaller]: UIPrefabs." + std::string(field) + " names \"" + path +
                                "\", which is not a registered template");
  }
  return path;
}

// Binds the factories of the map's own popups and views, along with the task list and the tabs'
// services. Most lines follow one pattern: the factory type is the key, and the checked path fixes
// the template used for each object it makes. Where two factories share a type, or a controller is
// used for more than one purpose, an id is added.
void MetaSceneInstaller::InstallFactories() {
  const app::UIPrefabs& p = *_uiPrefabs;
  Container.BindFactory<LivesPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("LivesPopup", p.LivesPopup));
  Container.BindFactory<ui::SaveProgressPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("saveProgressPopup", p.saveProgressPopup));
  Container.BindFactory<NameInputPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("NameInputPopup", p.NameInputPopup));
  Container.BindFactory<RainbowAdPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("RainbowAdPopup", p.RainbowAdPopup));
  // The controller is the general purchase-reward popup, bound here for one use: the reward of the
  // free-gem ad, with that popup's template. The id marks this use, so whoever shows the ad popup
  // must request the factory with FreeCoinAdId; a request without the id does not mean this one.
  Container.BindFactory<ui::PurchaseRewardController::Factory>()
      .WithId(ui::PurchaseRewardController::FreeCoinAdId)
      .FromComponentInNewTemplate(TemplatePath("FreeGemAdPopup", p.FreeGemAdPopup));
  Container.BindFactory<LevelsComingSoonPopup::Factory>().FromComponentInNewTemplate(
      TemplatePath("levelsComingSoonPopup", p.levelsComingSoonPopup));
  Container.BindFactory<MapItemPreviewController::Factory>().FromComponentInNewTemplate(
      TemplatePath("mapItemPreviewController", p.mapItemPreviewController));
  Container.BindFactory<ObjectVariationsPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("objectVariations", p.objectVariations));
  Container.BindFactory<ObjectVariationButtonController::Factory>().FromComponentInNewTemplate(
      TemplatePath("objectVariationButton", p.objectVariationButton));
  Container.BindFactory<NewTaskCanvasController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newTaskCanvas", p.newTaskCanvas));
  Container.BindFactory<TaskListController::Factory>().FromComponentInNewTemplate(TemplatePath("TaskList", p.TaskList));
  // Registers the task list's smaller parts from code. They are named by constants of
  // TaskListTemplates instead of UIPrefabs fields, which is why NotEnoughStarsPath below is passed
  // on directly and does not go through TemplatePath.
  TaskListTemplates::RegisterParts();
  // The row factory carries MetaId, so the code that fills the map's task list has to request it
  // with the same id. The id and the template belong together: changing the id here without
  // changing the request leaves the list without its rows.
  Container.BindFactory<TaskListEntityController::Factory>()
      .WithId(TaskListEntityController::MetaId)
      .FromComponentInNewTemplate(TemplatePath("TaskListEntity", p.TaskListEntity));
  Container.BindFactory<NotEnoughStarsController::Factory>().FromComponentInNewTemplate(
      TaskListTemplates::NotEnoughStarsPath);
  // Comes before the bindings of the news tab's parts because each of their paths is checked
  // against the registered templates as soon as it is bound.
  RegisterNewsTabTemplates(p);
  // The tab's feed, texts and post opener are single objects of the scene, shared by the views
  // that the factories below create. They end with the map, so anything kept in them is built anew
  // on the next visit.
  Container.Bind<NewsFeedManager>().AsSingle();
  Container.Bind<NewsTexts>().AsSingle();
  Container.Bind<PostOpener>().AsSingle();
  Container.BindFactory<NewsFeedSummaryController::Factory>().FromComponentInNewTemplate(TemplatePath("newsFeedSummery", p.newsFeedSummery));
  Container.BindFactory<PostButtonController::Factory>().FromComponentInNewTemplate(TemplatePath("postButton", p.postButton));
  Container.BindFactory<FriendButtonController::Factory>().FromComponentInNewTemplate(TemplatePath("friendButton", p.friendButton));
  // Main and side comments are the same controller class with different templates, hence the same
  // factory type bound twice. The ids keep them apart: MainId leads to p.mainComment and SideId to
  // p.sideComment. Without them two identical requests could not say which look is meant.
  Container.BindFactory<PostCommentController::Factory>()
      .WithId(CommentFactories::MainId)
      .FromComponentInNewTemplate(TemplatePath("mainComment", p.mainComment));
  Container.BindFactory<PostCommentController::Factory>()
      .WithId(CommentFactories::SideId)
      .FromComponentInNewTemplate(TemplatePath("sideComment", p.sideComment));
  Container.BindFactory<NewsPostPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("postPopup", p.postPopup));
  // As with the news tab, the registration has to precede the card bindings that check their
  // paths.
  RegisterRedesignTabTemplates(p);
  Container.BindFactory<RedesignCardController::Factory>().FromComponentInNewTemplate(TemplatePath("redesignCard", p.redesignCard));
  // A second factory of the card type bound just above. The plain card has no id and the fashion
  // card has FashionId, so the requesting code chooses the look through the factory it asks for,
  // and the controller class stays the same.
  Container.BindFactory<RedesignCardController::Factory>()
      .WithId(RedesignCardController::FashionId)
      .FromComponentInNewTemplate(TemplatePath("redesignFashionCard", p.redesignFashionCard));
  Container.BindInterfacesAndSelfTo<TaskListFlow>().AsSingle();
  Container.BindFactory<FastForwardController::Factory>().FromComponentInNewTemplate(TemplatePath("fastForward", p.fastForward));
  Container.BindFactory<MapPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("mapPopup", p.mapPopup));
  Container.BindFactory<BlackScreenController::Factory>().FromComponentInNewTemplate(TemplatePath("blackScreen", p.blackScreen));
  Container.BindFactory<NewDayController::Factory>().FromComponentInNewTemplate(TemplatePath("newDay", p.newDay));
  // The heads-up display's own popup.
  Container.BindFactory<StarInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("starInfoPopup", p.starInfoPopup));
}

// Registers a simple titled popup under the given path and then binds the popup's factory to it.
// The order inside is essential: TemplatePath would reject the path if the template were not
// registered yet. For the piggy bank, p.piggyBankPopup gets a template titled by the key
// "popup.piggyBank", and PiggyBankPopupController::Factory makes popups from it. When a popup gets
// a view of its own, replace its call by a registration and a BindFactory line, as the
// neighbouring popups do.
template <class TPopup>
void MetaSceneInstaller::BindTitledPopup(std::string_view field, const std::string& path, const char* titleKey) {
  RegisterTitledPopupTemplate<TPopup>(path, titleKey);
  // The word typename is required because Factory is looked up inside the template parameter,
  // where the compiler cannot know in advance that it names a type. Each popup class used here
  // must therefore declare a nested Factory.
  Container.BindFactory<typename TPopup::Factory>().FromComponentInNewTemplate(TemplatePath(field, path));
}

// Binds the factories behind the popup handlers that InstallFactories leaves out, feature by
// feature. Within each feature the template is registered first and the factory bound after it, so
// keep such pairs together when moving lines. Larger groups have methods of their own, called from
// here with the same prefab list.
void MetaSceneInstaller::InstallCataloguePopups() {
  // Every handler's popup; the ones of later features are titled popups until their features bring them.
  const app::UIPrefabs& p = *_uiPrefabs;
  // Covers several small popups in one call, which is why the exit confirmation, the new power-up
  // and the free-life popups below have no registration line next to them.
  RegisterSmallPopupTemplates(p);
  Container.BindFactory<ExitConfirmationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("ExitConfirmationPopup", p.ExitConfirmationPopup));
  RegisterDailyRewardTemplate(p.DailyRewardCanvas);
  Container.BindFactory<DailyRewardController::Factory>().FromComponentInNewTemplate(TemplatePath("DailyRewardCanvas", p.DailyRewardCanvas));
  Container.BindFactory<NewPowerUpPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("NewPowerUpPopup", p.NewPowerUpPopup));
  Container.BindFactory<FreeLifeAdPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("FreeLifeAdPopup", p.FreeLifeAdPopup));
  BindTitledPopup<ChainOfferPopupController>("chainOfferPopup", p.chainOfferPopup, "popup.chainOffer");
  live_events::RegisterCatProgressionEventTemplate(p.catProgressionEvent);
  Container.BindFactory<CatProgressionEventController::Factory>().FromComponentInNewTemplate(
      TemplatePath("catProgressionEvent", p.catProgressionEvent));
  BindTitledPopup<CatSagaCanvasController>("catSagaCanvas", p.catSagaCanvas, "popup.catSaga");
  // Besides the popups, this binds the pass host and the factories of the cards, checkpoints and
  // hint pages. The finish popups of both passes are not among them; the loop further down in this
  // method adds those.
  InstallPassScreens(p);
  BindTitledPopup<PiggyBankPopupController>("piggyBankPopup", p.piggyBankPopup, "popup.piggyBank");
  BindTitledPopup<PiggyBankInfoPopupController>("piggyBankInfoPopup", p.piggyBankInfoPopup, "popup.aboutThePiggyBank");
  RegisterWelcomeBackPopupTemplate(p.welcomeBackPopup);
  Container.BindFactory<WelcomeBackPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("welcomeBackPopup", p.welcomeBackPopup));
  BindTitledPopup<LuckyWheelPopUpController>("luckyWheelPopUp", p.luckyWheelPopUp, "popup.luckyWheel");
  // One call registers for both the popup and its info popup, so it stands ahead of the two
  // bindings. The flow object that goes with them is bound elsewhere, in InstallRaceScreens.
  live_events::RegisterPrizeInBoxScreenTemplates(p);
  Container.BindFactory<PrizeInBoxPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("prizeInBoxPopup", p.prizeInBoxPopup));
  Container.BindFactory<live_events::PrizeInBoxInfo::Factory>().FromComponentInNewTemplate(
      TemplatePath("prizeInBoxInfo", p.prizeInBoxInfo));
  BindTitledPopup<DoubleCoinPopUpController>("doubleCoinPopUp", p.doubleCoinPopUp, "popup.doubleCoins");
  BindTitledPopup<EndlessTreasureController>("endlessTreasurePopUp", p.endlessTreasurePopUp, "popup.endlessTreasure");
  side_games::FashionActivationPopupController::RegisterTemplate(p.fashionGameActivationPopup);
  Container.BindFactory<FashionActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("fashionGameActivationPopup", p.fashionGameActivationPopup));
  RegisterNLPopupTemplates(p);
  Container.BindFactory<NLMainPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("nLMainScreen", p.nLMainScreen));
  Container.BindFactory<NLTicketPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("nLTicket", p.nLTicket));
  Container.BindFactory<NLChangedLevelPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("nLChangedLevelPopup", p.nLChangedLevelPopup));
  BindTitledPopup<ProgressiveDiscountPopupController>("progressiveDiscountPopup", p.progressiveDiscountPopup, "popup.progressiveDiscount");
  InstallSocialScreens(p);
  Container.BindFactory<ui::BannedPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("bannedPopup", p.bannedPopup));
  RegisterLetterPopupTemplate(p.letterPopup);
  Container.BindFactory<LetterPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("letterPopup", p.letterPopup));
  Container.BindFactory<MapAreaCompletedPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("mapAreaCompletedPopup", p.mapAreaCompletedPopup));
  side_games::WardrobePopupController::RegisterTemplates(p);
  // Lets the wardrobe call back into the map. The interface is declared by side_games and
  // implemented by the map, so the wardrobe's code needs no knowledge of map classes, and a scene
  // without a map could bind a different implementation.
  Container.Bind<side_games::IWardrobeMapHooks>().To<WardrobeMapHooks>().AsSingle();
  Container.BindFactory<WardrobePopupController::Factory>().FromComponentInNewTemplate(TemplatePath("wardrobePopup", p.wardrobePopup));
  Container.BindFactory<WardrobeActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("wardrobeActivationPopup", p.wardrobeActivationPopup));
  Container.BindFactory<side_games::WardrobeInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("wardrobeInfoPopup", p.wardrobeInfoPopup));
  // The medal race depends on this call as well: its leaderboard lines use the row factory bound
  // in there, and InstallMedalRaceScreens binds none of its own. Taking the leagues out would
  // therefore leave the race's leaderboard without rows.
  InstallMissionLeagueScreens(p);
  InstallMedalRaceScreens(p);
  InstallRaceScreens(p);
  BindTitledPopup<DecorativeItemsOfferPopupController>("decorativeItemsOfferPopup", p.decorativeItemsOfferPopup, "popup.decorations");
  Container.BindFactory<AlternativePaymentNotifPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("alternativePaymentNotif", p.alternativePaymentNotif));
  teams::TeamPreJoinPopupController::RegisterTemplate(p.teamPreJoinPopup);
  Container.BindFactory<TeamPreJoinPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("teamPreJoinPopup", p.teamPreJoinPopup));
  live_events::RegisterNewMissionScreenTemplates(p);
  Container.BindFactory<NewMissionActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newMissionActivationPopup", p.newMissionActivationPopup));
  Container.BindFactory<NewMissionRewardsPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newMissionRewardsPopup", p.newMissionRewardsPopup));
  live_events::RegisterInstantShowDownScreenTemplates(p);
  live_events::RegisterSmallEventScreenTemplates();
  // The showdown's popup and its info popup are bound here, but InstantShowDownMapFlow is bound in
  // InstallRaceScreens. Both places have to be changed when the event is added to or removed from
  // the map.
  Container.BindFactory<InstantShowDownPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("instantShowDownMainPopup", p.instantShowDownMainPopup));
  Container.BindFactory<InstantShowDownInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("instantShowDownInfoPopup", p.instantShowDownInfoPopup));
  // The passes' finish popup, one factory per pass.
  for (auto [id, field, path] : {std::tuple{SeasonPassSide::FinishFactoryId, "seasonPassFinishPopup", &p.seasonPassFinishPopup},
                                 std::tuple{RewardPassSide::FinishFactoryId, "rewardPassFinishPopup", &p.rewardPassFinishPopup}}) {
    // Both rounds register the same controller and title under different paths; the passes differ
    // in the path and in the factory's id. In the second round the id is
    // RewardPassSide::FinishFactoryId and the path points to p.rewardPassFinishPopup. The tuple
    // holds pointers to the prefab list's own strings, so the reference that TemplatePath returns
    // does not refer to a copy made for the loop.
    RegisterTitledPopupTemplate<BaseSeasonPassFinishPopupController>(*path, "popup.passFinished");
    Container.BindFactory<BaseSeasonPassFinishPopupController::Factory>().WithId(id).FromComponentInNewTemplate(
        TemplatePath(field, *path));
  }
  // The popups made from a template their offer names (the factory takes the path first).
  RegisterCataloguePopupTemplates(p, _offersConfig);
  // The cards of the map's placement slots are made here, so that they reach the map's popups (a ticket
  // card opens the pass's purchase popup).
  RegisterPlacementCardTemplates(_offersConfig, _seasonPassConfigs, _rewardPassConfigs);
  // One manager for the scene, made by this container. Binding it here and not in the application
  // is what lets the cards it works with be given objects of the map, and it also means that the
  // cards do not outlive the map.
  Container.Bind<ui::UIPlacementManager>().AsSingle();
  // This factory and the two offer factories below receive their template path on each Create,
  // because the offer or placement config decides the look. No path is checked now; the two
  // registrations above must have covered each one that is later requested. Both take configs that
  // may be null.
  Container.BindFactory<ui::UIPlacementElement::Factory>().FromComponentInNewTemplateAtFirstArgument();
  Container.BindFactory<SpecialOfferPopupController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  Container.BindFactory<DoubleOfferPopupController::Factory>().FromComponentInNewTemplateAtFirstArgument();
}

// Binds the season and reward passes' views. The two passes share several controller classes, and
// there the same factory type is bound twice with one id per pass. Where each pass has a class of
// its own, as with the main and ready-rewards popups, the factory type already tells them apart
// and no id is used.
void MetaSceneInstaller::InstallPassScreens(const app::UIPrefabs& p) {
  // The templates are the passes' own (registered with the application's screens; again here for a map scene
  // made on its own).
  live_events::RegisterPassScreenTemplates(p);
  namespace le = live_events;
  Container.BindFactory<le::SeasonPassPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("seasonPassPopup", p.seasonPassPopup));
  Container.BindFactory<le::RewardPassPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("rewardPassPopup", p.rewardPassPopup));
  // Step cards get their template from the caller on each Create, so a single factory serves the
  // different kinds of card on the track. That is why no id and no prefab field appear here, in
  // contrast to the checkpoints below.
  Container.BindFactory<le::BaseSeasonPassStepCardController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  // The checkpoint's ids are constants of the pass popup class and not of the checkpoint itself,
  // since the popup is where the checkpoints are placed. SeasonPassCheckpointId stands for
  // p.seasonPassCheckpoint and RewardPassCheckpointId for p.rewardPassCheckpoint; swapping the
  // paths would show one pass with the other's markers.
  Container.BindFactory<le::BaseSeasonPassCheckpointController::Factory>()
      .WithId(le::BaseSeasonPassPopupController::SeasonPassCheckpointId)
      .FromComponentInNewTemplate(TemplatePath("seasonPassCheckpoint", p.seasonPassCheckpoint));
  Container.BindFactory<le::BaseSeasonPassCheckpointController::Factory>()
      .WithId(le::BaseSeasonPassPopupController::RewardPassCheckpointId)
      .FromComponentInNewTemplate(TemplatePath("rewardPassCheckpoint", p.rewardPassCheckpoint));
  // The hint page follows the same scheme, except that its ids are constants of the page class.
  // The names SeasonPassId and RewardPassId occur in the purchase popup's class too, so keep the
  // class prefix in view when copying a line.
  Container.BindFactory<le::BaseSeasonPassHintPageController::Factory>()
      .WithId(le::BaseSeasonPassHintPageController::SeasonPassId)
      .FromComponentInNewTemplate(TemplatePath("seasonPassHintPage", p.seasonPassHintPage));
  Container.BindFactory<le::BaseSeasonPassHintPageController::Factory>()
      .WithId(le::BaseSeasonPassHintPageController::RewardPassId)
      .FromComponentInNewTemplate(TemplatePath("rewardPassHintPage", p.rewardPassHintPage));
  Container.BindFactory<le::SeasonPassReadyRewardsPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("seasonPassReadyRewardsPopup", p.seasonPassReadyRewardsPopup));
  Container.BindFactory<le::RewardPassReadyRewardsPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("rewardPassReadyRewardsPopup", p.rewardPassReadyRewardsPopup));
  // Bound once and without an id. There is no matching line for a reward-pass card, so a view that
  // needs a card from this class gets the season pass's template whichever pass it shows.
  Container.BindFactory<le::SeasonPassRewardCardController::Factory>().FromComponentInNewTemplate(
      TemplatePath("seasonPassRewardCard", p.seasonPassRewardCard));
  // The purchase popups again on the map, where they reach its preview of the pass's rewards.
  Container.BindFactory<ui::BaseSeasonPassPurchasePopupController::Factory>()
      .WithId(ui::BaseSeasonPassPurchasePopupController::SeasonPassId)
      .FromComponentInNewTemplate(TemplatePath("seasonPassPurchasePopup", p.seasonPassPurchasePopup));
  Container.BindFactory<ui::BaseSeasonPassPurchasePopupController::Factory>()
      .WithId(ui::BaseSeasonPassPurchasePopupController::RewardPassId)
      .FromComponentInNewTemplate(TemplatePath("rewardPassPurchasePopup", p.rewardPassPurchasePopup));
  // The activation popups are built by code of the map, so RegisterPassScreenTemplates is not what
  // provides them; these two registrations have to stand before the bindings that check the paths.
  // The lambda captures nothing and works on the root it is handed, so the stored template holds
  // no reference to this installer and can be kept after the installer is gone.
  engine::Resources::RegisterTemplate(p.seasonPassActivationPopup, [](engine::GameObject& root) {
    BuildPassActivationPopup<SeasonPassActivationPopupController>(root, "popup.seasonPass");
  });
  // The same builder, instantiated with the reward pass's controller and title key. The controller
  // type has to fit the factory that is bound to this path below, because the factory looks for
  // its component in what the template builds.
  engine::Resources::RegisterTemplate(p.rewardPassActivationPopup, [](engine::GameObject& root) {
    BuildPassActivationPopup<RewardPassActivationPopupController>(root, "popup.rewardPass");
  });
  Container.BindFactory<SeasonPassActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("seasonPassActivationPopup", p.seasonPassActivationPopup));
  Container.BindFactory<RewardPassActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("rewardPassActivationPopup", p.rewardPassActivationPopup));
  // Gives the pass code a way to open popups on the map, through an interface that live_events
  // owns. It completes what the pass button's host, bound with the automatic actions, does for the
  // button.
  Container.Bind<le::IPassPopupHost>().To<PassPopupHost>().AsSingle();
}

// Binds the popups and rows of the social features. The referral popup, the code entry and the
// unlocked-avatar popup take their paths from UIPrefabs and are checked; the remaining seven are
// named by constants of SocialViewPaths.
void MetaSceneInstaller::InstallSocialScreens(const app::UIPrefabs& p) {
  // The friends, inbox, referral and avatar views; the team panel's friends page and the task list's inbox
  // page carry theirs inside their own templates.
  social::RegisterSocialScreenTemplates(p);
  namespace so = social;
  Container.BindFactory<so::ReferralController::Factory>().FromComponentInNewTemplate(TemplatePath("ReferralPopup", p.ReferralPopup));
  Container.BindFactory<so::ReferralEnterCodePopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("EnterReferralCodePopup", p.EnterReferralCodePopup));
  Container.BindFactory<so::NewProfileAvatarUnlockedPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newProfileAvatarUnlockedPopup", p.newProfileAvatarUnlockedPopup));
  // From here to the end of the method the paths are constants, so TemplatePath, whose messages
  // speak of UIPrefabs fields, is not used. A constant without a registered template is therefore
  // not reported by this installer, and a new view in this group needs its registration checked by
  // hand.
  Container.BindFactory<so::ReferralSharePopupController::Factory>().FromComponentInNewTemplate(so::SocialViewPaths::ReferralSharePopup);
  Container.BindFactory<so::ReferralRewardEntityController::Factory>().FromComponentInNewTemplate(so::SocialViewPaths::ReferralRewardEntity);
  Container.BindFactory<so::AddFriendPopup::Factory>().FromComponentInNewTemplate(so::SocialViewPaths::AddFriendPopup);
  Container.BindFactory<so::FriendInvitationDetailsController::Factory>().FromComponentInNewTemplate(so::SocialViewPaths::FriendInvitationRow);
  Container.BindFactory<so::FriendDetailsController::Factory>().FromComponentInNewTemplate(so::SocialViewPaths::FriendDetails);
  Container.BindFactory<so::ReceiveLifeFromFriendRowController::Factory>().FromComponentInNewTemplate(
      so::SocialViewPaths::ReceiveLifeFromFriendRow);
  Container.BindFactory<so::SendOrReceiveLiveFriendPresenter::Factory>().FromComponentInNewTemplate(
      so::SocialViewPaths::SendOrReceiveLiveFriend);
}

// Binds the screens of both league generations side by side. Each generation has its own data
// object, popups and mission cards, while the flow object and the leaderboard row are shared. A
// change to one generation's popup usually has a twin line to compare with.
void MetaSceneInstaller::InstallMissionLeagueScreens(const app::UIPrefabs& p) {
  // The templates are the live events' own (registered with the application's screens; again here for a map
  // scene made on its own, which keeps any template already there).
  live_events::RegisterMissionLeagueScreenTemplates(p);
  namespace le = live_events;
  // One data object per generation, shared by its screens for as long as the scene lives. Because
  // the classes differ, no ids are needed, and the two leagues cannot write into each other's data
  // by way of the same binding.
  Container.Bind<le::SquidGameScreenData>().AsSingle();
  Container.Bind<le::NewSquidGameScreenData>().AsSingle();
  Container.BindInterfacesAndSelfTo<MissionLeagueMapFlow>().AsSingle();
  Container.BindFactory<le::SquidGamePreActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGamePreActivationPopup", p.squidGamePreActivationPopup));
  Container.BindFactory<le::NewSquidGamePreActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGamePreActivationPopup", p.newSquidGamePreActivationPopup));
  Container.BindFactory<le::SquidGameActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGameActivationPopup", p.squidGameActivationPopup));
  Container.BindFactory<le::NewSquidGameActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGameActivationPopup", p.newSquidGameActivationPopup));
  Container.BindFactory<le::SquidGameInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGameInfoPopup", p.squidGameInfoPopup));
  Container.BindFactory<le::NewSquidGameInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGameInfoPopup", p.newSquidGameInfoPopup));
  Container.BindFactory<le::SquidGamePopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGamePopup", p.squidGamePopup));
  Container.BindFactory<le::NewSquidGamePopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGamePopup", p.newSquidGamePopup));
  Container.BindFactory<le::SquidGameMissionCardController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGameMissionCard", p.squidGameMissionCard));
  Container.BindFactory<le::NewSquidGameMissionCardController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGameMissionCard", p.newSquidGameMissionCard));
  // A second kind of mission card that exists for the newer generation alone. It has its own
  // controller and template, so it is a separate factory type and needs no id beside the ordinary
  // card bound just above.
  Container.BindFactory<le::NewSquidGameStaticMissionCardController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newStaticSquidGameMissionCard", p.newStaticSquidGameMissionCard));
  Container.BindFactory<le::NewSquidGameHintPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("newSquidGameHintPopup", p.newSquidGameHintPopup));
  // The leagues' leaderboard rows (one look for both generations).
  Container.BindFactory<le::LeaderboardRecordController::Factory>().FromComponentInNewTemplate(
      TemplatePath("squidGameLeaderboardRecord", p.squidGameLeaderboardRecord));
}

// Binds the medal race's flow, six popups and its hint. It does not stand alone: the leaderboard
// row factory comes from InstallMissionLeagueScreens, which InstallCataloguePopups calls
// immediately before this method.
void MetaSceneInstaller::InstallMedalRaceScreens(const app::UIPrefabs& p) {
  // The race's own templates (registered with the application's screens; again here for a map scene made on
  // its own). Its leaderboard lines are the leagues' line views, bound with them.
  live_events::RegisterMedalRaceScreenTemplates(p);
  namespace le = live_events;
  Container.BindInterfacesAndSelfTo<MedalRaceMapFlow>().AsSingle();
  Container.BindFactory<le::MedalRaceMainPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceMainPopup", p.medalRaceMainPopup));
  Container.BindFactory<le::MedalRaceActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceActivationPopup", p.medalRaceActivationPopup));
  // The prefab field is called medalRacePreActive although the class says PreActivation. The
  // string follows the field, so that an error points to a member that can be found in UIPrefabs.
  Container.BindFactory<le::MedalRacePreActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRacePreActive", p.medalRacePreActive));
  Container.BindFactory<le::MedalRaceStartPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceStartPopup", p.medalRaceStartPopup));
  Container.BindFactory<le::MedalRaceInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceInfoPopup", p.medalRaceInfoPopup));
  Container.BindFactory<le::MedalRaceRestartPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceRestartPopup", p.medalRaceRestartPopup));
  // The hint is no popup of the queue and has no handler in InstallStates; whoever shows it uses
  // this factory directly.
  Container.BindFactory<le::MedalRaceHintController::Factory>().FromComponentInNewTemplate(
      TemplatePath("medalRaceHint", p.medalRaceHint));
}

// Binds the knight race and the space race, each with an activation, a main and an info popup and
// a chest. The flow objects of three other events are bound here too, so this method cannot be
// dropped together with the two races.
void MetaSceneInstaller::InstallRaceScreens(const app::UIPrefabs& p) {
  // The races' own templates (registered with the application's screens; again here for a map scene made on
  // its own).
  live_events::RegisterRaceScreenTemplates(p);
  namespace le = live_events;
  Container.BindInterfacesAndSelfTo<RaceMapFlow>().AsSingle();
  // This flow and the two after it belong to events whose screens are registered in
  // InstallCataloguePopups. Since the container only records bindings at this stage, it does not
  // matter that their popup factories were bound in a different method.
  Container.BindInterfacesAndSelfTo<InstantShowDownMapFlow>().AsSingle();
  Container.BindInterfacesAndSelfTo<SmallEventMapFlow>().AsSingle();
  Container.BindInterfacesAndSelfTo<PrizeInBoxMapFlow>().AsSingle();
  Container.BindFactory<le::KnightRaceActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("knightRaceActivationPopup", p.knightRaceActivationPopup));
  Container.BindFactory<le::KnightRaceMainPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("knightRaceMainPopup", p.knightRaceMainPopup));
  Container.BindFactory<le::KnightRaceInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("knightRaceInfoPopup", p.knightRaceInfoPopup));
  Container.BindFactory<le::KnightRaceChestController::Factory>().FromComponentInNewTemplate(
      TemplatePath("knightRaceChest", p.knightRaceChest));
  Container.BindFactory<le::SpaceRaceActivationPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("spaceRaceActivationPopup", p.spaceRaceActivationPopup));
  // The main popup's class is named SpaceRacePopupController, without Main, while the field and
  // the handler do say Main. Its counterpart in the knight race is KnightRaceMainPopupController.
  Container.BindFactory<le::SpaceRacePopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("spaceRaceMainPopup", p.spaceRaceMainPopup));
  Container.BindFactory<le::SpaceRaceInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("spaceRaceInfoPopup", p.spaceRaceInfoPopup));
  Container.BindFactory<le::SpaceRaceChestController::Factory>().FromComponentInNewTemplate(
      TemplatePath("spaceRaceChest", p.spaceRaceChest));
}

// Checks the splash template and lets the splash's installer do the binding. The returned path is
// dropped on purpose: the call is made for its exceptions, so a missing splash is reported with
// its field name before the other installer starts.
void MetaSceneInstaller::InstallSplashActions() {
  // The splash's own factory comes with its actions.
  TemplatePath("secondarySplash", _uiPrefabs->secondarySplash);
  // The installer is handed this scene's container, so the splash and its actions become part of
  // the map scene and end with it, even though the installer object itself was injected from
  // outside.
  _mapSplashInstaller->InstallSplash(Container);
}

// Fills the gaps of an application that does not offer everything the map needs. Each type is
// looked up in the parent container and bound here only if it is missing there, so an application
// that brings its own shop data or popup factories keeps them. With no parent at all, as for a map
// scene made on its own, everything below is bound.
void MetaSceneInstaller::InstallApplicationStandIns() {
  di::DiContainer* application = Container.Parent();
  // Tells whether the application has no binding for a type, optionally under an id. The type is
  // passed as an empty std::type_identity value because a lambda's template parameter can be
  // deduced from an argument, which spares the callers the awkward explicit operator() syntax. The
  // parent pointer is captured by value and tested first, so TryResolve is never called on a null
  // container.
  auto lacks = [application]<class T>(std::type_identity<T>, di::IdView id = {}) {
    return application == nullptr || application->TryResolve<T>(id) == nullptr;
  };
  // The real class, not a reduced one: without an application the map gets working shop data of
  // its own, which is then private to this scene and lost when the scene ends.
  if (lacks(std::type_identity<economy::ShopData>{})) Container.Bind<economy::ShopData>().AsSingle();
  // The three difficulties are checked one by one, since an application may bind some of them and
  // not others. If it offers NormalId and HardId, for instance, just SuperHardId gets the
  // fallback, and ordinary and hard levels still open their real popup. Add a new difficulty's id
  // to this list, or a request for it may find no factory at all.
  for (const char* id : {level::PreLevelPopupFactory::NormalId, level::PreLevelPopupFactory::HardId, level::PreLevelPopupFactory::SuperHardId}) {
    if (lacks(std::type_identity<level::PreLevelPopupFactory>{}, id)) {
      Container.Bind<level::PreLevelPopupFactory>().WithId(id).To<UnavailablePreLevelPopupFactory>().AsSingle();
    }
  }
  // A mini-game popup is looked up without an id, as there is one factory for all of them. When
  // the fallback is bound, asking for the popup logs an error and returns null instead of failing
  // at injection.
  if (lacks(std::type_identity<level::MiniGamePreLevelPopupFactory>{})) {
    Container.Bind<level::MiniGamePreLevelPopupFactory>().To<UnavailableMiniGamePreLevelPopupFactory>().AsSingle();
  }
  // The same treatment for the lucky bet. All three fallbacks let classes that require these
  // factories be created, and move the failure to the moment a popup is wanted, where the caller
  // has to cope with a null.
  if (lacks(std::type_identity<level::LuckyBetPopupFactory>{})) {
    Container.Bind<level::LuckyBetPopupFactory>().To<UnavailableLuckyBetPopupFactory>().AsSingle();
  }
}

}  // namespace tilvane::meta
