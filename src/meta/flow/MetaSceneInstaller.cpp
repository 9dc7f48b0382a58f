#include "meta/flow/MetaSceneInstaller.h"

#include <stdexcept>
#include <string>

#include "app/config/CoreLevelContext.h"
#include "app/config/UIPrefabs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "economy/shop/ShopData.h"
#include "level_scene/NewMissionProgressAction.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/DecorationScenarioActionHandler.h"
#include "meta/flow/DefaultStatePersistentJobAction.h"
#include "meta/flow/DefaultStatePersistentJobManager.h"
#include "meta/flow/DoubleCoinActivationScenarioActionHandler.h"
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
#include "meta/flow/SuperBallActivationMessageActionHandler.h"
#include "meta/flow/TeamChestMainPopupActionHandler.h"
#include "meta/flow/TutorialActionHandler.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/DefaultState.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/LevelStatusState.h"
#include "meta/flow/LevelsComingSoonPopupHandler.h"
#include "meta/flow/LiveEventMapScreens.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "meta/flow/LivesPopupHandler.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MapHud.h"
#include "meta/flow/StarInfoPopupController.h"
#include "meta/flow/MapItemPreviewController.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/MapItemPreviewState.h"
#include "meta/flow/MapObjectsPlacer.h"
#include "meta/flow/MapObjectsSceneBridge.h"
#include "meta/flow/MapPopupHandler.h"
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
#include "meta/map/tasklist/NotEnoughStarsController.h"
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
#include "teams/screens/TeamPanelController.h"
#include "teams/screens/TeamPanelManager.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PurchaseRewardController.h"
#include "ui/kit/SaveProgressPopupController.h"

namespace tilvane::meta {
namespace {

template <class TState>
void BindState(di::DiContainer& container, MetaSceneState id) {
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle().template WhenInjectedInto<MetaGameStateManager>();
}

template <class THandler>
void BindAction(di::DiContainer& container) {
  container.Bind<live_events::ActionHandler>().To<THandler>().AsSingle();
}

template <class THandler>
void BindPopupHandler(di::DiContainer& container) {
  container.Bind<PopupHandler>().To<THandler>().AsSingle();
}

void ReportUnavailable(const char* popup) {
  app::LogHelper::WriteError(std::string("[MetaSceneInstaller]: the ") + popup +
                             " popup is not available in this build; the map stays on its idle state.");
}

// Until the application binds the popups through which the map starts a level.
class UnavailablePreLevelPopupFactory final : public level::PreLevelPopupFactory {
 public:
  ui::PopupController* Create(app::CoreLevelContext, std::function<void()>) override {
    ReportUnavailable("pre-level");
    return nullptr;
  }
};

class UnavailableMiniGamePreLevelPopupFactory final : public level::MiniGamePreLevelPopupFactory {
 public:
  ui::PopupController* Create(std::function<void()>) override {
    ReportUnavailable("mini-game pre-level");
    return nullptr;
  }
};

class UnavailableLuckyBetPopupFactory final : public level::LuckyBetPopupFactory {
 public:
  ui::PopupController* Create(bool, std::function<void()>) override {
    ReportUnavailable("lucky-bet");
    return nullptr;
  }
};

}  // namespace

void MetaSceneInstaller::Inject(di::Injector& in) { in(_uiPrefabs)(_mapSplashInstaller); }

void MetaSceneInstaller::InstallBindings() {
  RegisterMetaSceneTemplates(*_uiPrefabs);
  InstallStates();
  InstallFactories();
  Container.Install<MetaGameInstaller>();
  InstallSplashActions();
  InstallApplicationStandIns();
  InstallTeamPanel();
}

void MetaSceneInstaller::InstallStates() {
  Container.BindInterfacesAndSelfTo<MetaGameStateManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<PopupManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<AutomaticActionManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<LetterManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapAreaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapHud>().AsSingle();
  BindState<SplashState>(Container, MetaSceneState::Splash);
  BindState<DefaultState>(Container, MetaSceneState::Default);
  BindState<PopupState>(Container, MetaSceneState::Popup);
  BindState<LevelStatusState>(Container, MetaSceneState::LevelStatus);
  BindState<MapItemPreviewState>(Container, MetaSceneState::MapItemPreview);
  InstallAutomaticActions();
  // The action handlers' slots come first, then the popup handlers in their list order, with the task
  // state after the fourteenth and the squid-game states after the forty-third.
  BindPopupHandler<LivesPopupHandler>(Container);       // 1
  BindPopupHandler<RainbowAdPopupHandler>(Container);   // 10
  BindPopupHandler<TaskListPopupHandler>(Container);    // 14
  BindState<TaskState>(Container, MetaSceneState::Task);
  BindPopupHandler<ObjectVariationPopupHandler>(Container);  // 15
  BindState<SquidGameState>(Container, MetaSceneState::SquidGame);
  BindState<NewSquidGameState>(Container, MetaSceneState::NewSquidGame);
  BindPopupHandler<LevelsComingSoonPopupHandler>(Container);  // 64
  BindPopupHandler<MapPopupHandler>(Container);               // 76
  BindPopupHandler<LiveEventPopupHandler>(Container);         // 79
  BindPopupHandler<LiveEventInfoPopupHandler>(Container);     // 83
  Container.BindInterfacesAndSelfTo<LiveEventMapScreens>().AsSingle();
  // The season and reward passes' own action comes with their factories, so it is the last of the list.
  BindAction<RewardPassActivationScenraioActionHandler>(Container);  // 20
}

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
  Container.Install<RemoteTaskMapInstaller>();                        // 16
  BindAction<LuckyWheelRemoteActionHandler>(Container);               // 17
  BindAction<LiveEventScenarioActionHandler>(Container);              // 18
  BindAction<SuperBallActivationMessageActionHandler>(Container);     // 19
  Container.BindInterfacesAndSelfTo<DefaultStatePersistentJobManager>().AsSingle();
  // The events' map screens, as far as the actions ask them; their features bind the full ones.
  Container.BindInterfacesAndSelfTo<SeasonPassMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<RewardPassMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<FashionGameMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<NLMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<DoubleCoinMetaManager>().AsSingle();
}

void MetaSceneInstaller::InstallTeamPanel() {
  // Until the team screens bind the panel application-wide, the map's popups open it through the map's own.
  di::DiContainer* application = Container.Parent();
  if (application != nullptr && application->TryResolve<teams::TeamPanelManager>() != nullptr) return;
  teams::TeamPanelController::RegisterTemplate();
  Container.BindFactory<teams::TeamPanelController::Factory>().FromComponentInNewTemplate(
      teams::TeamPanelController::TemplatePath);
  Container.Bind<teams::TeamPanelManager>().AsSingle();
}

const std::string& MetaSceneInstaller::TemplatePath(std::string_view field, const std::string& path) const {
  if (path.empty()) {
    throw std::invalid_argument("[MetaSceneInstaller]: UIPrefabs." + std::string(field) + " names no template");
  }
  if (!engine::Resources::HasTemplate(path)) {
    throw std::invalid_argument("[MetaSceneInstaller]: UIPrefabs." + std::string(field) + " names \"" + path +
                                "\", which is not a registered template");
  }
  return path;
}

void MetaSceneInstaller::InstallFactories() {
  const app::UIPrefabs& p = *_uiPrefabs;
  Container.BindFactory<LivesPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("LivesPopup", p.LivesPopup));
  Container.BindFactory<ui::SaveProgressPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("saveProgressPopup", p.saveProgressPopup));
  Container.BindFactory<NameInputPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("NameInputPopup", p.NameInputPopup));
  Container.BindFactory<RainbowAdPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("RainbowAdPopup", p.RainbowAdPopup));
  Container.BindFactory<ui::PurchaseRewardController::Factory>()
      .WithId(ui::PurchaseRewardController::FreeCoinAdId)
      .FromComponentInNewTemplate(TemplatePath("FreeGemAdPopup", p.FreeGemAdPopup));
  Container.BindFactory<LevelsComingSoonPopup::Factory>().FromComponentInNewTemplate(
      TemplatePath("levelsComingSoonPopup", p.levelsComingSoonPopup));
  Container.BindFactory<MapItemPreviewController::Factory>().FromComponentInNewTemplate(
      TemplatePath("mapItemPreviewController", p.mapItemPreviewController));
  Container.BindFactory<ObjectVariationsPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("objectVariations", p.objectVariations));
  Container.BindFactory<TaskListController::Factory>().FromComponentInNewTemplate(TemplatePath("TaskList", p.TaskList));
  TaskListTemplates::RegisterParts();
  Container.BindFactory<TaskListEntityController::Factory>()
      .WithId(TaskListEntityController::MetaId)
      .FromComponentInNewTemplate(TemplatePath("TaskListEntity", p.TaskListEntity));
  Container.BindFactory<NotEnoughStarsController::Factory>().FromComponentInNewTemplate(
      TaskListTemplates::NotEnoughStarsPath);
  Container.BindInterfacesAndSelfTo<TaskListFlow>().AsSingle();
  Container.BindFactory<FastForwardController::Factory>().FromComponentInNewTemplate(TemplatePath("fastForward", p.fastForward));
  Container.BindFactory<MapPopupController::Factory>().FromComponentInNewTemplate(TemplatePath("mapPopup", p.mapPopup));
  Container.BindFactory<BlackScreenController::Factory>().FromComponentInNewTemplate(TemplatePath("blackScreen", p.blackScreen));
  Container.BindFactory<NewDayController::Factory>().FromComponentInNewTemplate(TemplatePath("newDay", p.newDay));
  // The heads-up display's own popup.
  Container.BindFactory<StarInfoPopupController::Factory>().FromComponentInNewTemplate(
      TemplatePath("starInfoPopup", p.starInfoPopup));
}

void MetaSceneInstaller::InstallSplashActions() {
  // The splash's own factory comes with its actions.
  TemplatePath("secondarySplash", _uiPrefabs->secondarySplash);
  _mapSplashInstaller->InstallSplash(Container);
}

void MetaSceneInstaller::InstallApplicationStandIns() {
  di::DiContainer* application = Container.Parent();
  auto lacks = [application]<class T>(std::type_identity<T>, di::IdView id = {}) {
    return application == nullptr || application->TryResolve<T>(id) == nullptr;
  };
  if (lacks(std::type_identity<economy::ShopData>{})) Container.Bind<economy::ShopData>().AsSingle();
  for (const char* id : {level::PreLevelPopupFactory::NormalId, level::PreLevelPopupFactory::HardId, level::PreLevelPopupFactory::SuperHardId}) {
    if (lacks(std::type_identity<level::PreLevelPopupFactory>{}, id)) {
      Container.Bind<level::PreLevelPopupFactory>().WithId(id).To<UnavailablePreLevelPopupFactory>().AsSingle();
    }
  }
  if (lacks(std::type_identity<level::MiniGamePreLevelPopupFactory>{})) {
    Container.Bind<level::MiniGamePreLevelPopupFactory>().To<UnavailableMiniGamePreLevelPopupFactory>().AsSingle();
  }
  if (lacks(std::type_identity<level::LuckyBetPopupFactory>{})) {
    Container.Bind<level::LuckyBetPopupFactory>().To<UnavailableLuckyBetPopupFactory>().AsSingle();
  }
}

}  // namespace tilvane::meta
