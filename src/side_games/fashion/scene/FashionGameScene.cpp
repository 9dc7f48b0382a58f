#include "side_games/fashion/scene/FashionGameScene.h"

#include <memory>
#include <string>
#include <vector>

#include "app/config/ConfigLoadError.h"
#include "app/services/IGameStateManager.h"
#include "app/services/IStateEntity.h"
#include "platform/core/Log.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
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
#include "side_games/fashion/FashionCashBarActions.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionGeneralConfig.h"
#include "side_games/fashion/FashionHudController.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/RoomFacade.h"
#include "side_games/fashion/RoomMenuController.h"
#include "side_games/fashion/scene/FashionStates.h"
#include "side_games/fashion/scene/RotateController.h"
#include "ui/kit/CashBarController.h"
#include "ui/kit/IFashionCashBarActions.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

using engine::GameObject;

// The scene's services; they end after the scene's objects are gone (see Retired).
struct FashionSceneServices {
  FashionSceneData sceneData;
  FashionGeneralConfig config;
  FashionRoomManager rooms;
  std::unique_ptr<di::Context> scene;
  ~FashionSceneServices() {
    if (scene) scene->Dispose();
  }
};

std::vector<std::unique_ptr<FashionSceneServices>>& Retired() {
  static std::vector<std::unique_ptr<FashionSceneServices>> retired;
  return retired;
}

class FashionSceneContext final : public engine::Component {
 public:
  std::unique_ptr<FashionSceneServices> services;

 protected:
  void Update() override {
    if (services && services->scene) services->scene->Tick();
  }
  void OnDestroy() override {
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

class FashionConfigsInstaller final : public di::Installer {
 public:
  FashionConfigsInstaller(di::DiContainer& container, FashionSceneServices* services)
      : Installer(container), _services(services) {}
  void InstallBindings() override { Container.Bind<FashionGeneralConfig>().FromInstance(_services->config); }

 private:
  FashionSceneServices* _services;
};

template <class TState>
void BindState(di::DiContainer& container, FashionState id) {
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle().template WhenInjectedInto<FashionGameStateManager>();
}

class FashionGameInstaller final : public di::Installer {
 public:
  FashionGameInstaller(di::DiContainer& container, FashionSceneServices* services, FashionHudController* hud,
                       RotateController* rotate, RoomMenuController* menu)
      : Installer(container), _services(services), _hud(hud), _rotate(rotate), _menu(menu) {}

  void InstallBindings() override {
    // 1. States.
    Container.BindInterfacesAndSelfTo<FashionGameStateManager>().AsSingle();
    BindState<FashionDefaultState>(Container, FashionState::Default);
    BindState<FashionShopState>(Container, FashionState::Shop);
    BindState<FashionOfferState>(Container, FashionState::Offer);
    // 2. Managers.
    Container.Bind<FashionRoomManager>().FromInstance(_services->rooms);
    // 4. Data.
    Container.Bind<FashionSceneData>().FromInstance(_services->sceneData);
    // The views found in the scene.
    Container.Bind<FashionHudController>().FromInstance(*_hud);
    Container.Bind<RotateController>().FromInstance(*_rotate);
    Container.Bind<RoomMenuController>().FromInstance(*_menu);
    Container.Bind<ui::IFashionCashBarActions>().To<FashionCashBarActions>().AsSingle();
  }

 private:
  FashionSceneServices* _services;
  FashionHudController* _hud;
  RotateController* _rotate;
  RoomMenuController* _menu;
};

gui::Button& HudButton(GameObject& parent, const char* name, const char* label, engine::Vector2 at) {
  using namespace gui::widgets;
  gui::Button& button = PressButton(parent, name, "button_blue", {220, 110}, at);
  Label(button.gameObject(), "Label", 40, {220, 110}, {}, engine::Color::White()).SetText(label);
  return button;
}

RoomFacade& BuildRoom(GameObject& parent, RoomType type, const char* name, const char* colour) {
  using namespace gui::widgets;
  GameObject& room = Child(parent, name);
  Place(room, {1400, 2600});  // past the edges of the tallest screens
  Picture(room, "", engine::Color::FromHex(colour), false);
  RoomFacade& facade = room.AddComponent<RoomFacade>();
  facade.roomType = type;
  facade.roomController = &room.AddComponent<RoomController>();
  Label(room, "Title", 64, {900, 120}, {0, 600}, engine::Color::White()).SetText(name);
  return facade;
}

gui::Button& RoomIcon(GameObject& parent, const char* name, const char* label, engine::Vector2 at) {
  using namespace gui::widgets;
  gui::Button& icon = PressButton(parent, name, "button_blue", {180, 120}, at);
  for (const char* look : {"Selected", "Unselected"}) {
    GameObject& child = Child(icon.gameObject(), look);
    Place(child, {180, 120});
    child.AddComponent<gui::CanvasGroup>();
    Label(child, "Label", 34, {180, 120}, {}, engine::Color::White()).SetText(label);
  }
  icon.transform().GetChild(0)->gameObject().SetActive(false);
  return icon;
}

}  // namespace

FashionGeneralConfig FashionGameScene::LoadGeneralConfig() {
  FashionGeneralConfig config;
  const auto text = engine::Resources::LoadText(GeneralConfigPath);
  if (!text) return config;
  json::FieldReader<app::ConfigLoadError> reader(GeneralConfigPath);
  reader.ReadRoot(reader.Parse(*text), config);
  return config;
}

void FashionGameScene::EndRetired() { Retired().clear(); }

di::Context* FashionGameScene::RunningContext() {
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* owner = engine::Engine::Current().FindObjectOfType<FashionSceneContext>();
  return owner != nullptr && owner->services ? owner->services->scene.get() : nullptr;
}

void FashionGameScene::Build(di::Context& application) {
  using namespace gui::widgets;
  engine::Engine& engine = engine::Engine::Current();
  auto services = std::make_unique<FashionSceneServices>();
  FashionSceneServices& s = *services;
  s.config = LoadGeneralConfig();

  engine::Engine::ActivationBatch batch(engine);
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.backgroundColor = engine::Color::FromHex("#3A2B45");
  GameObject& eventSystem = GameObject::Create("EventSystem");
  eventSystem.AddComponent<gui::EventSystem>();
  auto& sceneObject = GameObject::Create("SceneContext");
  auto& owner = sceneObject.AddComponent<FashionSceneContext>();

  // The rooms behind everything, then the character in the middle of the room.
  GameObject& roomsRoot = GameObject::Create("Rooms");
  ScreenRoot(roomsRoot, 0);
  std::vector<RoomFacade*> facades = {&BuildRoom(roomsRoot, RoomType::Home, "HomeRoom", "#7A5C8E"),
                                      &BuildRoom(roomsRoot, RoomType::MakeUp, "MakeUpRoom", "#8E5C6E"),
                                      &BuildRoom(roomsRoot, RoomType::Dress, "DressRoom", "#5C6E8E"),
                                      &BuildRoom(roomsRoot, RoomType::Living, "LivingRoom", "#5C8E7A")};
  GameObject& character = GameObject::Create(RotateController::RotatableObjectName);
  character.AddComponent<engine::BoxCollider2D>().size = {3.0f, 6.0f};
  auto& rotate = character.AddComponent<RotateController>();
  rotate.rotationalObjects = {&character.transform()};
  rotate.fullRotationRange = 360.0f;
  rotate.rotationThreshold = 20.0f;
  rotate.rotateBackAnimation.Duration = 0.3f;
  GameObject& figure = Child(roomsRoot, "Character");
  Place(figure, {360, 900}, {0, -120});
  Picture(figure, "", engine::Color::FromHex("#F2D6C9"), false);

  GameObject& hud = GameObject::Create("FashionHud");
  ScreenRoot(hud, 10);
  auto& hudController = hud.AddComponent<FashionHudController>();
  auto& back = hud.AddComponent<BackToMainWorldButtonController>();
  back.button = &HudButton(hud, "BackButton", "Map", {-400, 820});
  GameObject& cashObject = Child(hud, "CashBar");
  Place(cashObject, {300, 110}, {360, 820});
  Picture(cashObject, "button_green", engine::Color::White(), true);
  auto& cashBar = cashObject.AddComponent<ui::CashBarController>();
  cashBar.coinText = &Label(cashObject, "Amount", 48, {300, 110}, {}, engine::Color::White());
  cashBar.button = &cashObject.AddComponent<gui::Button>();
  GameObject& menuObject = Child(hud, "RoomMenu");
  Place(menuObject, {1000, 140}, {0, -840});
  auto& menu = menuObject.AddComponent<RoomMenuController>();
  menu.homeIconButton = &RoomIcon(menuObject, "RoomHomeIcon", "Home", {-360, 0});
  menu.makeUpIconButton = &RoomIcon(menuObject, "RoomMakeUpIcon", "Make-up", {-120, 0});
  menu.dressIconButton = &RoomIcon(menuObject, "RoomDressIcon", "Dress", {120, 0});
  menu.livingIconButton = &RoomIcon(menuObject, "RoomLivingIcon", "Living", {360, 0});
  hudController.leftSideObjects = {back.button->gameObject().GetComponent<gui::RectTransform>()};
  hudController.rightSideObjects = {cashObject.GetComponent<gui::RectTransform>()};
  hudController.leftSideOffset = 400.0f;
  hudController.rightSideOffset = 400.0f;

  const engine::Ref<GameObject> made[] = {&cameraObject, &eventSystem, &sceneObject, &roomsRoot, &character, &hud};
  try {
    s.rooms.Setup(facades, s.config, nullptr);
    s.rooms.Initialize();
    services->scene = std::make_unique<di::Context>(&application);
    services->scene->AddInstaller<FashionConfigsInstaller>(&s);
    services->scene->AddInstaller<FashionGameInstaller>(&s, &hudController, &rotate, &menu);
    services->scene->Start();
    di::DiContainer& container = services->scene->Container();
    container.Inject(hudController);
    container.Inject(rotate);
    container.Inject(menu);
    container.Inject(back);
    container.Inject(cashBar);
    owner.services = std::move(services);
  } catch (...) {
    for (const engine::Ref<GameObject>& object : made)
      if (GameObject* alive = object.Get()) {
        alive->SetActive(false);
        engine::Destroy(*alive);
      }
    if (services) Retired().push_back(std::move(services));
    throw;
  }
}

void FashionGameScene::Register(std::function<di::Context*()> application) {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { Retired().clear(); });
  scenes.RegisterScene(SceneName, [application](engine::Scene&) {
    di::Context* context = application();
    if (context == nullptr) return;
    try {
      Build(*context);
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[FashionGame]: the scene could not be built: ") + e.what());
      if (auto* states = context->Container().TryResolve<app::IGameStateManager>())
        states->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
    }
  });
}

}  // namespace tilvane::side_games
