/*
 * Builds the fashion side game's scene in code and gives it a dependency context of its own, a
 * child of the application's. Build creates the camera, rooms, character and HUD, then starts the
 * context, whose installers bind states, managers and UI factories around those objects; a
 * callback run during that start injects the views. A component in the scene owns the services and
 * ticks the context, and when destroyed it moves them to a static list, so that they outlive the
 * objects using them. Register ties the builder to the scene's name and falls back to the map when
 * building throws.
 */
#include "side_games/fashion/scene/FashionGameScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/config/BuildConfigs.h"
#include "app/config/ConfigLoadError.h"
#include "app/config/UIPrefabs.h"
#include "app/services/IGameStateManager.h"
#include "app/services/IStateEntity.h"
#include "economy/screens/FashionOfferButtonController.h"
#include "meta/flow/DialogSystem.h"
#include "meta/flow/FashionTaskStepManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/ObjectVariationButtonController.h"
#include "meta/flow/ObjectVariationsPopupController.h"
#include "meta/flow/tutorials/DialogPanelController.h"
#include "meta/flow/tutorials/DialogPanelTemplates.h"
#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "meta/flow/tutorials/TutorialCanvasTemplates.h"
#include "meta/map/camera/BlackScreenController.h"
#include "meta/map/camera/CameraBoundary.h"
#include "meta/map/camera/CameraController.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/camera/CameraZoomController.h"
#include "meta/map/camera/NewDayController.h"
#include "meta/map/objects/MapObjectsManager.h"
#include "meta/map/objects/ObjectController.h"
#include "meta/map/objects/ObjectFacade.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasks/FashionTaskManager.h"
#include "meta/map/tasks/MetaConfigInstallers.h"
#include "meta/map/tasks/RedesignTabManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/Installer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/json/JsonFields.h"
#include "side_games/fashion/CharacterAnimationResetController.h"
#include "side_games/fashion/FashionCashBarActions.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionTimerController.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/FashionUIPrefabs.h"
#include "side_games/fashion/RoomFacade.h"
#include "side_games/fashion/RoomMenuController.h"
#include "side_games/fashion/scene/FashionGameInfoPopupController.h"
#include "side_games/fashion/scene/FashionGameTutorial.h"
#include "side_games/fashion/scene/FashionRoomLayouts.h"
#include "side_games/fashion/scene/FashionRoomObjects.h"
#include "side_games/fashion/scene/FashionSceneTemplates.h"
#include "side_games/fashion/scene/FashionShopController.h"
#include "side_games/fashion/scene/FashionShopOfferController.h"
#include "side_games/fashion/scene/FashionStates.h"
#include "side_games/fashion/scene/FashionTaskListController.h"
#include "side_games/fashion/scene/InfoButtonController.h"
#include "side_games/fashion/scene/RotateController.h"
#include "ui/kit/CashBarController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/IFashionCashBarActions.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

using engine::GameObject;

// Above the popups (500), below the dialogs (600) and the tutorial overlay (700).
constexpr int CashHudSortingOrder = 510;

// The scene's services; they end after the scene's objects are gone (see Retired).
struct FashionSceneServices {
  FashionSceneData sceneData;
  // The config and the prefabs are loaded, and the rooms set up, before the context starts,
  // because the installers bind these very members. The struct is held by unique_ptr, so their
  // addresses stay the same when ownership moves from Build to the scene and on to the retired
  // list.
  FashionGeneralConfig config;
  FashionUIPrefabs prefabs;
  FashionRoomManager rooms;
  // Injects the views built with the scene; runs before any state is entered.
  std::function<void(di::DiContainer&)> injectViews;
  std::unique_ptr<di::Context> scene;
  // The destructor's body runs before any member is destroyed, so the context is disposed while
  // the config, prefabs and rooms it was given still exist. The context is null when a build
  // failed before creating it.
  ~FashionSceneServices() {
    if (scene) scene->Dispose();
  }
};

// Holds services whose scene is ending. They stay undisposed here, but are no longer ticked, until
// the next scene has loaded or EndRetired is called.
std::vector<std::unique_ptr<FashionSceneServices>>& Retired() {
  static std::vector<std::unique_ptr<FashionSceneServices>> retired;
  return retired;
}

class FashionSceneContext final : public engine::Component {
 public:
  // Stays null until Build has finished starting the context, so Update cannot tick a half-started
  // one and RunningContext does not report it.
  std::unique_ptr<FashionSceneServices> services;

 protected:
  void Update() override {
    if (services && services->scene) services->scene->Tick();
  }
  void OnDestroy() override {
    // Other objects of the scene may be destroyed after this one and still hold pointers into the
    // services, so ownership is passed on here and nothing is freed yet.
    if (services) Retired().push_back(std::move(services));
  }
};

// The back button: to the map with the main context.
class BackToMainWorldButtonController final : public engine::Component, public di::IInjectable {
 public:
  gui::Button* button = nullptr;
  void Inject(di::Injector& in) override { in(_states).Optional(_events); }

 protected:
  void Start() override {
    auto leave = [this] { _states->ChangeState(app::GameState::Map, app::CoreLevelContext::Main); };
    // The event manager is an optional dependency; without it the button gets a plain click
    // listener. The choice is made once, so injection has to come before Start.
    if (_events != nullptr) {
      _events->SetButtonListener(button, leave, true, 0.5f);
    } else if (button != nullptr) {
      button->onClick.Add(leave);
    }
  }

 private:
  app::IGameStateManager* _states = nullptr;
  ui::UIEventManager* _events = nullptr;
};

// Binds the data Build has loaded, together with the task models. It is added to the context ahead
// of FashionGameInstaller, which binds the managers and states.
class FashionConfigsInstaller final : public di::Installer {
 public:
  FashionConfigsInstaller(di::DiContainer& container, FashionSceneServices* services)
      : Installer(container), _services(services) {}
  void InstallBindings() override {
    Container.Bind<FashionUIPrefabs>().FromInstance(_services->prefabs);
    Container.Bind<FashionGeneralConfig>().FromInstance(_services->config);
    // The task models the fashion tasks are read from.
    Container.Install<meta::TaskContainerInstaller>();
  }

 private:
  FashionSceneServices* _services;
};

// The first thing the scene initialises: the views built with the scene get their services, so the first
// state (and a tutorial it starts) finds the HUD and its buttons ready.
class FashionSceneViews final : public di::IInitializable {
 public:
  void Inject(di::Injector& in) {
    in(_services);
    // The container itself is kept because the callback has to inject objects that Build made by
    // hand and the container did not create.
    _container = &in.Container();
  }
  void Initialize() override {
    if (_services->injectViews) _services->injectViews(*_container);
  }

 private:
  FashionSceneServices* _services = nullptr;
  di::DiContainer* _container = nullptr;
};

template <class TState>
void BindState(di::DiContainer& container, FashionState id) {
  // All states are bound under the same interface and told apart by their id, and only
  // FashionGameStateManager can have them injected. A new state needs its own id and its own
  // BindState line. The word "template" is required because the type of the expression before it
  // depends on TState.
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle().template WhenInjectedInto<FashionGameStateManager>();
}

// The scene's camera and the controllers a task's steps move and zoom it with.
struct FashionCamera {
  // Build fills in all four pointers before it passes this struct by value to the installer, which
  // dereferences each of them when binding.
  meta::CameraController* controller = nullptr;
  meta::CameraMotionController* motion = nullptr;
  meta::CameraMoveController* move = nullptr;
  meta::CameraZoomController* zoom = nullptr;
};

class FashionGameInstaller final : public di::Installer {
 public:
  FashionGameInstaller(di::DiContainer& container, FashionSceneServices* services, FashionHudController* hud,
                       RotateController* rotate, RoomMenuController* menu, FashionCamera camera)
      : Installer(container), _services(services), _hud(hud), _rotate(rotate), _menu(menu), _camera(camera) {}

  // The UI prefabs are required, because InstallFactories reads every shared template path from
  // them. The build configs may be absent.
  void Inject(di::Injector& in) { in(_uiPrefabs).Optional(_buildConfigs); }

  void InstallBindings() override {
    Container.Bind<FashionSceneServices>().FromInstance(*_services);
    // Stands ahead of the other initialisable bindings because it must initialise first. If the
    // state manager came before it, a state could be entered while the HUD and the room objects
    // still lacked their services.
    Container.BindInterfacesAndSelfTo<FashionSceneViews>().AsSingle();
    // 1. States.
    Container.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    BindState<FashionTaskState>(Container, FashionState::Task);
    BindState<FashionTaskListState>(Container, FashionState::TaskList);
    BindState<FashionDefaultState>(Container, FashionState::Default);
    BindState<FashionObjectVariationState>(Container, FashionState::ObjectVariation);
    BindState<FashionShopState>(Container, FashionState::Shop);
    BindState<FashionOfferState>(Container, FashionState::Offer);
    // 2. Managers.
    Container.BindInterfacesAndSelfTo<meta::MapObjectsManager>().AsSingle();
    // The second type argument is the base class, so code that asks for the general TaskManager
    // gets this same single fashion instance. The task step manager below is bound in the same
    // way.
    Container.BindInterfacesAndSelfTo<meta::FashionTaskManager, meta::TaskManager>().AsSingle();
    Container.BindInterfacesAndSelfTo<meta::TaskModelManager>().AsSingle();
    Container.BindInterfacesAndSelfTo<meta::FashionTaskStepManager, meta::TaskStepManager>().AsSingle();
    // Bound as a plain instance without its interfaces, which is why Build calls Setup and
    // Initialize on it by hand before the context starts.
    Container.Bind<FashionRoomManager>().FromInstance(_services->rooms);
    Container.BindInterfacesAndSelfTo<meta::RedesignTabManager>().AsSingle();
    // 3. UI factories.
    InstallFactories();
    // 4. Data.
    Container.Bind<FashionSceneData>().FromInstance(_services->sceneData);
    Container.BindInterfacesAndSelfTo<meta::TaskData>().AsSingle();
    Container.BindInterfacesAndSelfTo<meta::MetaSceneData>().AsSingle();
    // 5. Systems.
    Container.BindInterfacesAndSelfTo<meta::DialogSystem>().AsSingle();
    // 6. Tutorial.
    Container.BindInterfacesAndSelfTo<FashionGameTutorial, IFashionGameTutorial, IFashionFifthTutorial>().AsSingle();
    // 7. The controllers found in the scene.
    Container.Bind<meta::CameraController>().FromInstance(*_camera.controller);
    Container.Bind<meta::CameraMotionController>().FromInstance(*_camera.motion);
    // The move and zoom controllers are offered to the motion controller alone. Another class that
    // asks for one of them will not get it from these bindings and has to go through the motion
    // controller.
    Container.Bind<meta::CameraMoveController>().FromInstance(*_camera.move).WhenInjectedInto<meta::CameraMotionController>();
    Container.Bind<meta::CameraZoomController>().FromInstance(*_camera.zoom).WhenInjectedInto<meta::CameraMotionController>();
    Container.Bind<FashionHudController>().FromInstance(*_hud);
    Container.Bind<RotateController>().FromInstance(*_rotate);
    Container.Bind<RoomMenuController>().FromInstance(*_menu);
    Container.Bind<ui::IFashionCashBarActions>().To<FashionCashBarActions>().AsSingle();
    // The rooms' objects: the variations popup their renovation opens and the fashion game's variation event.
    Container.Bind<meta::IObjectVariationPopupFactory>().To<FashionObjectVariationPopupOpener>().AsSingle();
    Container.Bind<meta::IObjectVariationListener>().To<FashionObjectVariationListener>().AsSingle();
  }

 private:
  // Registers the templates first and then binds the factories that name them. Both halves use the
  // same path fields, so a changed field has to be changed in both.
  void InstallFactories() {
    const FashionUIPrefabs& fashion = _services->prefabs;
    const app::UIPrefabs& p = *_uiPrefabs;
    FashionSceneTemplates::Register(fashion, p.fashionShop, p.fashionShopCard);
    meta::RegisterMetaSceneTemplates(p);
    meta::RegisterDialogPanelTemplates(p.domesticDialogPanel, p.foreignDialogPanel);
    meta::flow::tutorials::RegisterTutorialCanvasTemplate(p.tutorialCanvas);
    // The list's body takes the fashion card in the fashion game and the other card elsewhere; here both
    // are the fashion card.
    for (const char* id : {meta::TaskListControllerParent::FashionEntityId, meta::TaskListEntityController::MetaId})
      Container.BindFactory<meta::TaskListEntityController::Factory>().WithId(id).FromComponentInNewTemplate(
          fashion.fashionTaskListEntity);
    Container.BindFactory<FashionTaskListFactory>().FromComponentInNewTemplate<FashionTaskListController>(
        fashion.fashionTaskListPopup);
    Container.BindFactory<FashionGameInfoPopupController::Factory>().FromComponentInNewTemplate(fashion.fashionInfoPopup);
    Container.BindFactory<FashionShopFactory>().FromComponentInNewTemplate<FashionShopController>(p.fashionShop);
    Container.BindFactory<FashionShopOfferFactory>().FromComponentInNewTemplate(p.fashionShopCard);
    Container.BindFactory<meta::BlackScreenController::Factory>().FromComponentInNewTemplate(p.blackScreen);
    Container.BindFactory<meta::NewDayController::Factory>().FromComponentInNewTemplate(p.newDay);
    // Without build configs the game counts as domestic. Both dialog panels have been registered
    // above, but the factory is bound to just one of them.
    const bool isForeign = _buildConfigs != nullptr && _buildConfigs->isForeign;
    Container.BindFactory<meta::DialogPanelController::Factory>().FromComponentInNewTemplate(
        isForeign ? p.foreignDialogPanel : p.domesticDialogPanel);
    Container.BindFactory<meta::ObjectVariationsPopupController::Factory>().FromComponentInNewTemplate(p.objectVariations);
    Container.BindFactory<meta::ObjectVariationButtonController::Factory>().FromComponentInNewTemplate(
        p.objectVariationButton);
    Container.BindFactory<meta::flow::tutorials::TutorialCanvasController::Factory>().FromComponentInNewTemplate(
        p.tutorialCanvas);
  }

  FashionSceneServices* _services;
  FashionHudController* _hud;
  RotateController* _rotate;
  RoomMenuController* _menu;
  FashionCamera _camera;
  const app::UIPrefabs* _uiPrefabs = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
};

gui::Button& HudButton(GameObject& parent, const char* name, const char* label, engine::Vector2 at) {
  using namespace gui::widgets;
  gui::Button& button = PressButton(parent, name, "button_blue", {220, 110}, at);
  Label(button.gameObject(), "Label", 40, {220, 110}, {}, engine::Color::White()).SetText(label);
  return button;
}

// The objects the rooms' tasks change, as they were built.
struct FashionRoomObjectsBuilt {
  // records and facades grow together, one entry of each per room object, so equal indices mean
  // the same object. buttons can be shorter, since an object without a variation button adds none.
  std::vector<app::MapObjectData> records;
  std::vector<meta::ObjectFacade*> facades;
  std::vector<FashionObjectVariationButtonController*> buttons;
};

// A room as its layout draws it: the wall, the floor, the furniture and the room's name.
RoomFacade& BuildRoom(GameObject& parent, RoomType type, const char* name, const FashionRoomLayouts& layouts,
                      FashionRoomObjectsBuilt& objects) {
  using namespace gui::widgets;
  constexpr engine::Vector2 RoomSize{1400, 2600};  // past the edges of the tallest screens
  const FashionRoomLayout* layout = nullptr;
  // The loop does not stop at a match, so if two layouts name the same room type, the later one is
  // used.
  for (const FashionRoomLayout& candidate : layouts.rooms)
    if (candidate.roomType == type) layout = &candidate;
  // Stands in for a room that has no layout, which is then drawn with the default values. It is
  // static, so the reference taken below does not refer to a temporary.
  static const FashionRoomLayout plain;
  const FashionRoomLayout& look = layout != nullptr ? *layout : plain;
  GameObject& room = Child(parent, name);
  Place(room, RoomSize);
  Picture(room, "", engine::Color::FromHex(look.wallColor.c_str()), false);
  RoomFacade& facade = room.AddComponent<RoomFacade>();
  facade.roomType = type;
  facade.roomController = &room.AddComponent<RoomController>();
  GameObject& floor = Child(room, "Floor");
  const float bottom = -RoomSize.y / 2.0f;
  // The room is 2600 high, so its bottom is at -1300. A floorTop of -300 gives a floor 1000 high
  // centred at -800; a floorTop below -1300 is raised to it, which gives height 0 instead of a
  // negative one.
  const float top = std::max(look.floorTop, bottom);
  Place(floor, {RoomSize.x, top - bottom}, {0, (top + bottom) / 2.0f});
  Picture(floor, "", engine::Color::FromHex(look.floorColor.c_str()), false);
  for (const FashionRoomProp& prop : look.props) {
    if (prop.IsRoomObject()) {
      // BuildRoomObject fills this in when the object has a variation button; otherwise it stays
      // null and the check below leaves it out of the list.
      FashionObjectVariationButtonController* button = nullptr;
      objects.facades.push_back(&BuildRoomObject(room, prop, &button));
      objects.records.push_back(ToMapObject(prop));
      if (button != nullptr) objects.buttons.push_back(button);
      // A room object has been built completely by now; the code below is for props that are just
      // a picture.
      continue;
    }
    GameObject& item = Child(room, prop.name.empty() ? "Prop" : prop.name.c_str());
    Place(item, prop.size, prop.position);
    Picture(item, prop.sprite, engine::Color::White(), false);
  }
  // A layout without a title shows the room's object name instead.
  Label(room, "Title", 64, {900, 120}, {0, 600}, engine::Color::White()).SetText(look.title.empty() ? name : look.title);
  return facade;
}

gui::Button& RoomIcon(GameObject& parent, const char* name, const char* label, engine::Vector2 at) {
  using namespace gui::widgets;
  gui::Button& icon = PressButton(parent, name, "button_blue", {180, 120}, at);
  // Each look is a child with its own canvas group and its own copy of the label, so the icon can
  // change its look without its text being set again.
  for (const char* look : {"Selected", "Unselected"}) {
    GameObject& child = Child(icon.gameObject(), look);
    Place(child, {180, 120});
    child.AddComponent<gui::CanvasGroup>();
    Label(child, "Label", 34, {180, 120}, {}, engine::Color::White()).SetText(label);
  }
  // Child 0 is "Selected", the first look the loop makes, so an icon starts out unselected. This
  // depends on the order of the loop and on PressButton adding no child before it.
  icon.transform().GetChild(0)->gameObject().SetActive(false);
  return icon;
}

}  // namespace

// Missing text is not an error: the caller gets a config with its default values. Text that is
// present goes through a reader that carries the path and uses ConfigLoadError as its error type.
FashionGeneralConfig FashionGameScene::LoadGeneralConfig() {
  FashionGeneralConfig config;
  const auto text = engine::Resources::LoadText(GeneralConfigPath);
  if (!text) return config;
  json::FieldReader<app::ConfigLoadError> reader(GeneralConfigPath);
  reader.ReadRoot(reader.Parse(*text), config);
  return config;
}

// Missing text gives default layouts; a room type with no entry in them is drawn by BuildRoom from
// its plain layout.
FashionRoomLayouts FashionGameScene::LoadRoomLayouts() {
  FashionRoomLayouts layouts;
  const auto text = engine::Resources::LoadText(RoomLayoutsPath);
  if (!text) return layouts;
  json::FieldReader<app::ConfigLoadError> reader(RoomLayoutsPath);
  reader.ReadRoot(reader.Parse(*text), layouts);
  return layouts;
}

FashionUIPrefabs FashionGameScene::LoadUIPrefabs() {
  FashionUIPrefabs prefabs;
  const auto text = engine::Resources::LoadText(UIPrefabsPath);
  if (!text) return prefabs;
  json::FieldReader<app::ConfigLoadError> reader(UIPrefabsPath);
  reader.ReadRoot(reader.Parse(*text), prefabs);
  return prefabs;
}

// Ends the retired services at once instead of at the next scene load. Call it only when no object
// of the old scene can still use them.
void FashionGameScene::EndRetired() { Retired().clear(); }

// Gives null when no engine is running, when the fashion scene is not there, and while the scene
// is still being built, because its owner has no services yet. The pointer is borrowed: the
// context ends together with the scene's services, so do not keep it.
di::Context* FashionGameScene::RunningContext() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* owner = engine::Engine::Current().FindObjectOfType<FashionSceneContext>();
  return owner != nullptr && owner->services ? owner->services->scene.get() : nullptr;
}

void FashionGameScene::Build(di::Context& application) {
  using namespace gui::widgets;
  engine::Engine& engine = engine::Engine::Current();
  auto services = std::make_unique<FashionSceneServices>();
  // Refers to the heap object, not to the unique_ptr, so it stays valid after the services are
  // moved to their owner at the end.
  FashionSceneServices& s = *services;
  s.config = LoadGeneralConfig();
  s.prefabs = LoadUIPrefabs();

  // The batch lasts until Build returns, so the objects are created, wired and injected within it.
  // The back button's Start, for one, needs what injection gives it.
  engine::Engine::ActivationBatch batch(engine);
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.backgroundColor = engine::Color::FromHex("#3A2B45");
  cameraObject.AddComponent<meta::CameraBoundary>();
  FashionCamera cameraControllers;
  cameraControllers.move = &cameraObject.AddComponent<meta::CameraMoveController>();
  cameraControllers.zoom = &cameraObject.AddComponent<meta::CameraZoomController>();
  cameraControllers.motion = &cameraObject.AddComponent<meta::CameraMotionController>();
  cameraControllers.controller = &cameraObject.AddComponent<meta::CameraController>();
  cameraControllers.controller->cam = &camera;
  GameObject& eventSystem = GameObject::Create("EventSystem");
  eventSystem.AddComponent<gui::EventSystem>();
  auto& sceneObject = GameObject::Create("SceneContext");
  auto& owner = sceneObject.AddComponent<FashionSceneContext>();

  // The rooms behind everything, then the character in the middle of the room.
  GameObject& roomsRoot = GameObject::Create("Rooms");
  // Order 0 puts the rooms under the HUD, at 10, and under the cash display, at 510.
  ScreenRoot(roomsRoot, 0);
  const FashionRoomLayouts layouts = LoadRoomLayouts();
  FashionRoomObjectsBuilt roomObjects;
  // A braced list is evaluated from left to right, so the shared roomObjects fills up in the order
  // Home, MakeUp, Dress, Living.
  std::vector<RoomFacade*> facades = {&BuildRoom(roomsRoot, RoomType::Home, "HomeRoom", layouts, roomObjects),
                                      &BuildRoom(roomsRoot, RoomType::MakeUp, "MakeUpRoom", layouts, roomObjects),
                                      &BuildRoom(roomsRoot, RoomType::Dress, "DressRoom", layouts, roomObjects),
                                      &BuildRoom(roomsRoot, RoomType::Living, "LivingRoom", layouts, roomObjects)};
  // This object carries the collider and is the one RotateController turns. It has no picture: the
  // visible figure is made separately below, as a child of the rooms.
  GameObject& character = GameObject::Create(RotateController::RotatableObjectName);
  character.AddComponent<engine::BoxCollider2D>().size = {3.0f, 6.0f};
  auto& rotate = character.AddComponent<RotateController>();
  rotate.rotationalObjects = {&character.transform()};
  rotate.fullRotationRange = 360.0f;
  rotate.rotationThreshold = 20.0f;
  rotate.rotateBackAnimation.Duration = 0.3f;
  // Has to come after the rooms are built, since BuildRoom is what collects these buttons.
  for (FashionObjectVariationButtonController* button : roomObjects.buttons)
    rotate.variationButtons.emplace_back(&button->variationButton->transform());
  GameObject& figure = Child(roomsRoot, "Character");
  Place(figure, layouts.characterSize, layouts.characterPosition);
  Picture(figure, layouts.characterSprite, engine::Color::White(), false);
  // The character's clips go back to "idle" whenever a variation is applied or its popup opens or closes.
  figure.AddComponent<anim::ClipPlayer>().AddClip(CharacterAnimationResetController::IdleClip, 2.0f, true);
  // The controller sits on the rooms' root and takes that root as its container; the clip player
  // itself is on the figure, one of its children.
  roomsRoot.AddComponent<CharacterAnimationResetController>().characterContainer = &roomsRoot.transform();

  GameObject& hud = GameObject::Create("FashionHud");
  ScreenRoot(hud, 10);
  auto& hudController = hud.AddComponent<FashionHudController>();
  auto& back = hud.AddComponent<BackToMainWorldButtonController>();
  // The left column goes down in steps of 130, at 820, 690 and 560, which leaves 20 units between
  // buttons 110 high.
  back.button = &HudButton(hud, "BackButton", "Map", {-400, 820});
  gui::Button& taskListButton = HudButton(hud, "TaskListButton", "Tasks", {-400, 690});
  gui::Button& infoPress = HudButton(hud, "InfoButton", "?", {-400, 560});
  auto& info = infoPress.gameObject().AddComponent<InfoButtonController>();
  info.infoButton = &infoPress;
  // The cash stays in view above the popups: a tap on it over the task list opens the shop.
  GameObject& cashHud = GameObject::Create("FashionCashHud");
  ScreenRoot(cashHud, CashHudSortingOrder);
  GameObject& cashObject = Child(cashHud, "CashBar");
  Place(cashObject, {300, 110}, {360, 820});
  Picture(cashObject, "button_green", engine::Color::White(), true);
  auto& cashBar = cashObject.AddComponent<ui::CashBarController>();
  GameObject& cashIcon = Child(cashObject, "Icon");
  Place(cashIcon, {80, 80}, {-100, 0});
  Picture(cashIcon, "sprites/cashIcon");
  cashBar.coinText = &Label(cashObject, "Amount", 48, {200, 110}, {40, 0}, engine::Color::White());
  cashBar.button = &cashObject.AddComponent<gui::Button>();
  // The event's countdown under the cash.
  GameObject& timerObject = Child(cashHud, "Timer");
  Place(timerObject, {300, 50}, {360, 740});
  auto& eventTimer = timerObject.AddComponent<FashionTimerController>();
  eventTimer.timerController = &timerObject.AddComponent<ui::TimerController>();
  eventTimer.timerController->remainedTimeText = &Label(timerObject, "Time", 32, {300, 50}, {}, engine::Color::White());
  // Days and time share one text, so whichever is written last is what the player sees.
  eventTimer.timerController->remainedDaysText = eventTimer.timerController->remainedTimeText;
  eventTimer.timerController->remainedDaysLabel.tableEntryReference.key = "timer.days";
  eventTimer.timerController->remainedDaysLabel.defaultValue = "{0} days";
  // The double offer's button, shown while the offer runs.
  GameObject& offerObject = Child(hud, "FashionOfferButton");
  Place(offerObject, {180, 180}, {400, 660});
  Picture(offerObject, "button_orange", engine::Color::White(), true);
  auto& offerButton = offerObject.AddComponent<economy::FashionOfferButtonController>();
  offerButton.button = &offerObject.AddComponent<gui::Button>();
  Label(offerObject, "Label", 34, {170, 170}, {}, engine::Color::White()).SetText("Offer");
  hudController.fashionOfferButtonController = &offerButton;
  GameObject& menuObject = Child(hud, "RoomMenu");
  Place(menuObject, {1000, 140}, {0, -840});
  auto& menu = menuObject.AddComponent<RoomMenuController>();
  // The icons' centres are 240 apart and each icon is 180 wide, so the gaps are 60. The outer ones
  // end at 360 + 90 = 450, within the menu's half width of 500.
  menu.homeIconButton = &RoomIcon(menuObject, "RoomHomeIcon", "Home", {-360, 0});
  menu.makeUpIconButton = &RoomIcon(menuObject, "RoomMakeUpIcon", "Make-up", {-120, 0});
  menu.dressIconButton = &RoomIcon(menuObject, "RoomDressIcon", "Dress", {120, 0});
  menu.livingIconButton = &RoomIcon(menuObject, "RoomLivingIcon", "Living", {360, 0});
  // The two lists tell the HUD which of its parts belong to the left side and which to the right.
  // The cash bar and the countdown are on a canvas of their own and are in neither.
  hudController.leftSideObjects = {back.button->gameObject().GetComponent<gui::RectTransform>(),
                                   taskListButton.gameObject().GetComponent<gui::RectTransform>(),
                                   infoPress.gameObject().GetComponent<gui::RectTransform>()};
  hudController.rightSideObjects = {offerObject.GetComponent<gui::RectTransform>()};
  hudController.leftSideOffset = 400.0f;
  hudController.rightSideOffset = 400.0f;

  // Lists the root objects for the clean-up after a failed start; their children go with them. A
  // new root object has to be added here, or it would stay behind after a failure. The Ref handles
  // let the clean-up skip an object that no longer exists.
  const engine::Ref<GameObject> made[] = {&cameraObject, &eventSystem, &sceneObject, &roomsRoot, &character, &hud, &cashHud};
  try {
    s.rooms.Setup(facades, s.config, nullptr);
    s.rooms.Initialize();
    // The callback captures locals of Build by reference. That works because FashionSceneViews
    // calls it during Start, while Build is still running, and it is cleared right afterwards.
    // Running it later would use dead references.
    s.injectViews = [&, taskList = &taskListButton](di::DiContainer& container) {
      // The rooms' objects are known to the tasks before they show the look their progress gives.
      container.Resolve<meta::TaskData>().AddObjectRelatedTask(roomObjects.records);
      // The facade and its two controllers are separate objects, so each needs its own Inject
      // call. The task data has the records by now, so the objects' progress can be looked up.
      for (meta::ObjectFacade* object : roomObjects.facades) {
        container.Inject(*object);
        container.Inject(*object->objectController);
        container.Inject(*object->transformationController);
      }
      for (FashionObjectVariationButtonController* button : roomObjects.buttons) container.Inject(*button);
      container.Inject(hudController);
      container.Inject(rotate);
      container.Inject(menu);
      container.Inject(back);
      container.Inject(cashBar);
      container.Inject(eventTimer);
      container.Inject(offerButton);
      container.Inject(info);
      // Move and zoom come before the motion controller, which is the one that has them injected,
      // so both are ready when it receives them.
      container.Inject(*cameraControllers.move);
      container.Inject(*cameraControllers.zoom);
      container.Inject(*cameraControllers.motion);
      container.Inject(*cameraControllers.controller);
      // The click listeners below outlive Build, so they refer to the state manager, which the
      // scene's container owns, and to none of the local objects built here.
      auto& states = container.Resolve<FashionGameStateManager>();
      taskList->onClick.Add([&states] { states.ChangeState(FashionState::TaskList); });
      offerButton.SetOnClick([&states] { states.ChangeState(FashionState::Offer); });
      auto& tutorial = container.Resolve<FashionGameTutorial>();
      // The tutorial is given its buttons here, before the first state is entered, because that
      // state may already start it.
      tutorial.taskListButton = taskList;
      tutorial.cashBarButton = cashBar.button;
      tutorial.backButton = back.button;
      container.Resolve<meta::FashionTaskStepManager>().fashionSceneCameraZoomSpeed = s.config.fashionSceneCameraZoomSpeed;
    };
    // The application's context is the parent, which supplies what the scene does not bind itself,
    // such as the IGameStateManager the back button needs.
    services->scene = std::make_unique<di::Context>(&application);
    services->scene->AddInstaller<FashionConfigsInstaller>(&s);
    services->scene->AddInstaller<FashionGameInstaller>(&s, &hudController, &rotate, &menu, cameraControllers);
    // Runs the installers and then the initialisable services, which includes the injection
    // callback above. An exception from any of these steps ends up in the handler below.
    services->scene->Start();
    s.injectViews = nullptr;
    // Comes last, as the sign that the build has succeeded: from here on the component ticks the
    // context and RunningContext can find it.
    owner.services = std::move(services);
  } catch (...) {
    for (const engine::Ref<GameObject>& object : made)
      if (GameObject* alive = object.Get()) {
        // Deactivating first takes the object out of play at once, whether or not Destroy takes
        // effect immediately.
        alive->SetActive(false);
        engine::Destroy(*alive);
      }
    // The objects just destroyed may still refer to the services, so these are retired like those
    // of a scene that ended normally. The pointer would be empty only if the owner had already
    // taken them.
    if (services) Retired().push_back(std::move(services));
    // Passes the error on to the scene builder in Register, which logs it and goes back to the
    // map.
    throw;
  }
}

// Takes a function instead of a context, so the application's context is looked up each time the
// scene loads. If there is none at that moment, the scene stays empty.
void FashionGameScene::Register(std::function<di::Context*()> application) {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  // Listens to every scene load and not just this scene's, because the fashion scene is left by
  // loading another one; its services can end once that has happened.
  scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { Retired().clear(); });
  scenes.RegisterScene(SceneName, [application](engine::Scene&) {
    di::Context* context = application();
    if (context == nullptr) return;
    try {
      Build(*context);
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[FashionGame]: the scene could not be built: ") + e.what());
      // The state manager is looked up without insisting on it, so a context that lacks one still
      // gets the log entry and the handler itself does not fail.
      if (auto* states = context->Container().TryResolve<app::IGameStateManager>())
        states->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
    }
  });
}

}  // namespace tilvane::side_games
