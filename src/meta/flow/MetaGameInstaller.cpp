#include "meta/flow/MetaGameInstaller.h"

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "app/config/BuildConfigs.h"
#include "app/config/UIPrefabs.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/DialogSystem.h"
#include "meta/flow/MapItemPreviewManager.h"
#include "meta/flow/DecorationsMapDresser.h"
#include "meta/flow/MapObjectsPlacer.h"
#include "meta/flow/MapObjectsSceneBridge.h"
#include "meta/flow/MetaTaskStepManager.h"
#include "meta/flow/MetaGameDependencyResolver.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/NewTaskCardManager.h"
#include "meta/flow/NewSquidGameMetaManager.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "meta/flow/TaskStepManager.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/flow/tutorials/DialogPanelTemplates.h"
#include "meta/flow/DoTaskButtonTutorial.h"
#include "meta/flow/CatEventTutorial.h"
#include "meta/flow/ClanTournamentTutorial.h"
#include "meta/flow/LeagueTutorials.h"
#include "meta/flow/PrizeInBoxTutorial.h"
#include "meta/flow/PassTutorials.h"
#include "meta/flow/Level1Tutorial.h"
#include "meta/flow/Level2Tutorial.h"
#include "meta/flow/MapsPart1Tutorial.h"
#include "meta/flow/MapsPart2Tutorial.h"
#include "meta/flow/ObjectVariationTutorial.h"
#include "meta/flow/PlayButtonTutorial.h"
#include "meta/flow/PowerupTutorialLevel7.h"
#include "meta/flow/EventTutorials.h"
#include "meta/flow/RaceTutorials.h"
#include "meta/flow/ReferralTutorials.h"
#include "meta/flow/TaskListButtonTutorial.h"
#include "meta/flow/TutorialManager.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"
#include "meta/map/camera/CameraBoundary.h"
#include "meta/map/characters/CharactersManager.h"
#include "meta/map/camera/CameraController.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/camera/CameraZoomController.h"
#include "meta/map/maps/MapController.h"
#include "meta/map/maps/MapLoadingController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/objects/GroundObjectController.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/tasks/MetaConfigInstallers.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskListData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/Provider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

namespace tilvane::meta {
namespace {

// A component of the scene's camera, injected from the scene's container when first asked for (the camera
// is made with the scene, before its container exists).
template <class T>
class SceneComponentProvider final : public di::Provider {
 public:
  SceneComponentProvider(di::DiContainer& container, T& component) : _container(container), _component(&component) {}
  void* Get() override {
    if (!_injected) {
      _injected = true;
      _container.Inject(*_component);
    }
    return _component;
  }

 private:
  di::DiContainer& _container;
  T* _component;
  bool _injected = false;
};

template <class T>
std::unique_ptr<di::Provider> ProvideSceneComponent(di::DiContainer& container, T& component) {
  return std::make_unique<SceneComponentProvider<T>>(container, component);
}

// The binding is finished within one statement: the builder Bind returns lives only that long.
template <class T, class TOnlyFor = void>
void BindSceneComponent(di::DiContainer& container, T& component) {
  auto provide = [&component](di::DiContainer& c) { return ProvideSceneComponent(c, component); };
  if constexpr (std::is_void_v<TOnlyFor>) {
    container.Bind<T>().template FromProvider<T>(provide);
  } else {
    container.Bind<T>().template FromProvider<T>(provide).template WhenInjectedInto<TOnlyFor>();
  }
}

template <class T>
T& Ensure(engine::GameObject& holder) {
  if (T* found = holder.GetComponent<T>()) return *found;
  return holder.AddComponent<T>();
}

// Fills the access point when the scene starts and releases it when the scene's services end; the
// resolver may already have gone with the scene's objects.
class ResolverLifetime final : public di::IDisposable {
 public:
  void Inject(di::Injector& in) {
    MetaGameDependencyResolver* resolver = nullptr;
    in(resolver);
    _resolver = engine::Ref<MetaGameDependencyResolver>(resolver);
  }
  void Dispose() override {
    if (MetaGameDependencyResolver* resolver = _resolver.Get()) resolver->Release();
  }

 private:
  engine::Ref<MetaGameDependencyResolver> _resolver;
};

}  // namespace

void MetaGameInstaller::InstallBindings() {
  // The map game's records and the task catalogue come first: everything below reads them.
  Container.Install<MetaConfigsInstaller>();
  Container.Install<TaskContainerInstaller>();
  Container.Install<DayContainerInstaller>();
  Container.Install<SupportQuestionsContainerInstaller>();
  Container.Install<PrefabsInstaller>();
  Container.Install<SpawnPointContainerInstaller>();
  InstallControllers();
  InstallManagers();
  InstallData();
  InstallCharacters();
  InstallTutorials();
  InstallMap();
}

void MetaGameInstaller::InstallControllers() {
  // The map camera carries its controllers; a scene whose camera was built without them gets them here.
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) {
    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    object.SetTag("MainCamera");
    camera = &object.AddComponent<engine::Camera>();
  }
  engine::GameObject& holder = camera->gameObject();
  Ensure<CameraBoundary>(holder);
  auto& move = Ensure<CameraMoveController>(holder);
  auto& zoom = Ensure<CameraZoomController>(holder);
  auto& motion = Ensure<CameraMotionController>(holder);
  auto& controller = Ensure<CameraController>(holder);
  if (!controller.cam) controller.cam = camera;
  BindSceneComponent(Container, controller);
  BindSceneComponent(Container, motion);
  BindSceneComponent<CameraMoveController, CameraMotionController>(Container, move);
  BindSceneComponent<CameraZoomController, CameraMotionController>(Container, zoom);
  // Each ground carries its own hold indicator with its objects (MapObjectsPlacer).
  Container.BindFactory<MapController::GroundFactory>().FromComponentInNewTemplateAtFirstArgument();
  const std::string& loading = _uiPrefabs->mapLoading;
  if (loading.empty() || !engine::Resources::HasTemplate(loading)) {
    throw std::invalid_argument("[MetaGameInstaller]: UIPrefabs.mapLoading names no registered template");
  }
  Container.BindFactory<MapLoadingController::Factory>().FromComponentInNewTemplate(loading);
  // Conversations of task scripts, on the edition's own panel.
  RegisterDialogPanelTemplates(_uiPrefabs->domesticDialogPanel, _uiPrefabs->foreignDialogPanel);
  const bool isForeign = _buildConfigs && _buildConfigs->isForeign;
  Container.BindFactory<DialogPanelController::Factory>().FromComponentInNewTemplate(
      isForeign ? _uiPrefabs->foreignDialogPanel : _uiPrefabs->domesticDialogPanel);
  Container.BindInterfacesAndSelfTo<DialogSystem>().AsSingle();
}

void MetaGameInstaller::InstallManagers() {
  Container.BindInterfacesAndSelfTo<MetaTaskManager, TaskManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskModelManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapObjectsManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MetaTaskStepManager, TaskStepManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<DayManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<NewTaskCardManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapItemPreviewManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<SquidGameMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<NewSquidGameMetaManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<RedesignTabManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<MapObjectsSceneBridge>().AsSingle();
  Container.BindInterfacesAndSelfTo<DecorationsMapDresser>().AsSingle();
}

void MetaGameInstaller::InstallData() {
  // New with every visit of the map, so each visit's once-only marks start clear.
  Container.BindInterfacesAndSelfTo<MetaSceneData>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskData>().AsSingle();
  Container.BindInterfacesAndSelfTo<TaskListData>().AsSingle();
}

void MetaGameInstaller::InstallCharacters() {
  // The manager makes the characters under "CharactersContainer" with the factories of the map's cast.
  Container.BindInterfacesAndSelfTo<CharactersManager>().AsSingle();
}

namespace {

// One instance per scene, reached only by the manager.
template <class T>
void BindTutorial(di::DiContainer& container) {
  container.Bind<T>().AsSingle().template WhenInjectedInto<TutorialManager>();
}

}  // namespace

void MetaGameInstaller::InstallTutorials() {
  namespace t = flow::tutorials;
  // Each tutorial draws on an overlay of its own, made when it starts.
  t::RegisterTutorialCanvasTemplate(_uiPrefabs->tutorialCanvas);
  Container.BindFactory<t::TutorialCanvasController::Factory>().FromComponentInNewTemplate(_uiPrefabs->tutorialCanvas);
  Container.BindInterfacesAndSelfTo<TutorialManager>().AsSingle();
  BindTutorial<t::Level1Tutorial>(Container);
  BindTutorial<t::Level2Tutorial>(Container);
  BindTutorial<t::DoTaskButtonTutorial>(Container);
  BindTutorial<t::ObjectVariationTutorial>(Container);
  BindTutorial<t::MapsPart1Tutorial>(Container);
  BindTutorial<t::MapsPart2Tutorial>(Container);
  BindTutorial<t::PlayButtonTutorial>(Container);
  BindTutorial<t::TaskListButtonTutorial>(Container);
  BindTutorial<t::BombBlasterTutorial>(Container);
  BindTutorial<t::RainbowTutorial>(Container);
  BindTutorial<t::DoubleRocketTutorial>(Container);
  BindTutorial<t::CatEventTutorial>(Container);
  BindTutorial<t::ParrotEventTutorial>(Container);
  BindTutorial<t::SeasonPassTutorialPartOne>(Container);
  BindTutorial<t::SeasonPassTutorialPartTwo>(Container);
  BindTutorial<t::RewardPassTutorialPartOne>(Container);
  BindTutorial<t::RewardPassTutorialPartTwo>(Container);
  BindTutorial<t::NLTutorial>(Container);
  BindTutorial<t::SquidGameTutorial>(Container);
  BindTutorial<t::NewSquidGameTutorial>(Container);
  BindTutorial<t::MedalRaceTutorial>(Container);
  BindTutorial<t::LuckyWheelTutorial>(Container);
  BindTutorial<t::FashionGameMetaTutorial>(Container);
  BindTutorial<t::ReferralTutorial>(Container);
  BindTutorial<t::TeamsTournamentTutorial>(Container);
  BindTutorial<t::KnightRaceTutorial>(Container);
  BindTutorial<t::ReferralMetaTutorial>(Container);
  BindTutorial<t::PrizeInBoxTutorial>(Container);
  BindTutorial<t::WardrobeTutorial>(Container);
  BindTutorial<t::WardrobePreActivationTutorial>(Container);
  BindTutorial<t::InstantShowDownTutorial>(Container);
  BindTutorial<t::PowerupTutorialLevel7>(Container);
  BindTutorial<t::SpaceRaceTutorial>(Container);
  BindTutorial<t::LavaQuestTutorial>(Container);
  BindTutorial<t::ClanTournamentTutorial>(Container);
  // The power-up tutorial is the player's in both scenes: the application binds it.
}

void MetaGameInstaller::InstallMap() {
  Container.BindInterfacesAndSelfTo<MapManager>().AsSingle();
  // The maps' grounds with their objects, and the map root that shows the saved map's ground.
  Container.BindInterfacesAndSelfTo<MapObjectsPlacer>().AsSingle();
  // Made with the scene and disposed with its services, so outside code never reaches a gone map's.
  auto& resolver = engine::GameObject::Create("MetaGameDependencyResolver").AddComponent<MetaGameDependencyResolver>();
  BindSceneComponent(Container, resolver);
  Container.BindInterfacesAndSelfTo<ResolverLifetime>().AsSingle();
}

}  // namespace tilvane::meta
