/*
 * Builds the puzzle scene in code and looks after the lifetime of what its objects share. Build
 * fills one services record, makes the engine objects that point into it, starts a child injection
 * context, and injects the components by hand. Only then does the scene's owner component take the
 * services, and from that moment the scene counts as running. When the owner is destroyed the
 * services move to a retired list, which is emptied after a later scene load or by EndRetired.
 */
#include "side_games/pin_puzzle/scene/MiniGameScene.h"

#include <climits>
#include <map>
#include <memory>
#include <vector>

#include "analytics/AnalyticsEventEmitter.h"
#include "app/audio/MiniGameSfxManager.h"
#include "app/config/MiniGameConfig.h"
#include "app/config/UIPrefabs.h"
#include "app/services/IGameStateManager.h"
#include "level_scene/MiniGameManager.h"
#include "level_scene/popups/WinPopupController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/FactoryBuilder.h"
#include "platform/di/Installer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/EventSystem.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "platform/physics/PhysicsWorld.h"
#include "side_games/pin_puzzle/IMiniGameLevels.h"
#include "side_games/pin_puzzle/ILevelResults.h"
#include "side_games/pin_puzzle/LevelBuilder.h"
#include "side_games/pin_puzzle/LevelContext.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelLoader.h"
#include "side_games/pin_puzzle/LevelPhysics.h"
#include "side_games/pin_puzzle/LevelTemplate.h"
#include "side_games/pin_puzzle/ZoneController.h"
#include "side_games/pin_puzzle/scene/GameOverPresenters.h"
#include "side_games/pin_puzzle/scene/MiniGameDependencyResolver.h"
#include "side_games/pin_puzzle/scene/MiniGameHudControllers.h"
#include "side_games/pin_puzzle/scene/MiniGameLosePopupController.h"
#include "storage/MiniGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

using engine::GameObject;

// The rest of the game as the loader asks it.
class MiniGameLevels final : public IMiniGameLevels {
 public:
  // These pointers are filled in Build once the scene's context has started, and the loader
  // receives this object only after that, because most methods use them unchecked.
  level::MiniGameManager* manager = nullptr;
  const app::MiniGameConfig* config = nullptr;
  storage::PlayerPrefsManager* prefs = nullptr;
  app::IGameStateManager* states = nullptr;

  std::optional<int> GetCurrentLevelIndex() override { return manager->GetCurrentLevelIndex(); }
  // A missing config and one with an empty list count the same: there are no levels to play.
  bool HasConfigs() const override { return config != nullptr && !config->configs.empty(); }
  const app::MiniGameConfigByCohort* GetCohortEntity() const override { return manager->CohortConfig(); }
  int RetryCountInLevel() const override { return prefs->MiniGameData->RetryCountInLevel(); }
  void SetRetryCountInLevel(int count) override { prefs->MiniGameData->SetRetryCountInLevel(count); }
  void ReturnToMap() override { states->ChangeState(app::GameState::Map, app::CoreLevelContext::Main); }
};

// Carries the level's outcome to the rest of the game: popups come from the scene container's
// factories, wins and losses go to the manager.
class MiniGameResults final : public ILevelResults {
 public:
  level::MiniGameManager* manager = nullptr;
  di::DiContainer* container = nullptr;
  const app::MiniGameConfig* config = nullptr;

  void ShowWinPopup() override {
    // Tried rather than required: without a bound factory the level ends with no popup instead of
    // failing.
    auto* factory = container->TryResolve<level::WinPopupController::Factory>();
    if (factory == nullptr) return;
    level::WinPopupController* popup = factory->Create();
    if (popup == nullptr) return;
    // Set on the created popup, so the mini-game layout and the configured button delay apply to
    // each one shown.
    popup->isForMiniGame = true;
    popup->miniGameContinueButtonDelay = config->timing.winContinueButtonDelay;
  }
  void ShowLosePopup() override {
    if (auto* factory = container->TryResolve<MiniGameLosePopupController::Factory>()) factory->Create();
  }
  void WinCurrentLevel() override { manager->WinCurrentLevel(); }
  void LoseCurrentLevel() override { manager->LoseCurrentLevel(); }
};

// Everything the scene's objects lean on. It ends only after those objects are gone (see Retired).
struct MiniGameServices {
  physics::PhysicsWorld world;
  core::RandomGenerator random;
  LevelData levelData;
  LevelContext context;
  MiniGameLevels levels;
  MiniGameResults results;
  std::map<std::string, ItemTemplate> items;
  // Built from the context and declared after it, so it is destroyed while the context and the
  // world still exist.
  std::unique_ptr<LevelPhysics> physics;
  std::unique_ptr<di::Context> scene;
  std::vector<std::uint64_t> sounds;

  explicit MiniGameServices(std::uint64_t seed) : random(seed) {}
  ~MiniGameServices() {
    // Disposed first, before any member is destroyed, because the container has bindings to the
    // level record held here.
    if (scene) scene->Dispose();
  }
};

std::vector<std::unique_ptr<MiniGameServices>>& Retired() {
  // A function static, so retired services belong to no scene and survive the change from one to
  // the next.
  static std::vector<std::unique_ptr<MiniGameServices>> retired;
  return retired;
}

// Owns the services while the scene lives and drives the injection context's ticks from the
// engine's own update calls.
class MiniGameSceneContext final : public engine::Component {
 public:
  // Empty until the last step of Build and again after OnDestroy; RunningContext reads empty as no
  // running scene.
  std::unique_ptr<MiniGameServices> services;
  LevelLoader* loader = nullptr;

 protected:
  void Update() override {
    if (services && services->scene) services->scene->Tick();
  }
  void LateUpdate() override {
    if (services && services->scene) services->scene->LateTick();
  }
  void OnDestroy() override {
    // Moved instead of freed: the scene's other objects may be destroyed after this one, and some,
    // such as HUDCanvasController, still remove their handlers from the level record then.
    if (services) Retired().push_back(std::move(services));
  }
};

void BuildWinPopup(GameObject& root) {
  using namespace gui::widgets;
  auto& group = ScreenRoot(root, 100);
  GameObject& panel = Child(root, "Panel");
  Place(panel, {860, 640});
  Picture(panel, "popup_bg", engine::Color::White(), true);
  Label(panel, "Title", 64, {760, 140}, {0, 200}).SetText("Well done!");
  Label(panel, "Rewards", 44, {760, 100}, {0, 40}).SetText("Rewards collected!");
  auto& popup = root.AddComponent<level::WinPopupController>();
  popup.isForMiniGame = true;
  popup.popupGroup = &group;
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {380, 130}, {0, -180});
  GameObject& label = Child(popup.continueButton->gameObject(), "Label");
  Place(label, {380, 130});
  // The popup's continueText is a canvas group around the text, not the text itself, hence the
  // extra object between the button and its caption.
  popup.continueText = &label.AddComponent<gui::CanvasGroup>();
  Label(label, "Text", 48, {380, 130}, {}, engine::Color::White()).SetText("Continue");
}

// Binds what belongs to this scene only: the existing level record and loader, the sound manager,
// and the two popup factories.
class MiniGameInstaller final : public di::Installer {
 public:
  MiniGameInstaller(di::DiContainer& container, MiniGameServices* services, LevelLoader* loader, engine::Transform* canvas)
      : Installer(container), _services(services), _loader(loader), _canvas(canvas) {}
  // Must run before InstallBindings, which reads the template names through this pointer without a
  // check.
  void Inject(di::Injector& in) { in(_prefabs); }

  void InstallBindings() override {
    // Bound as existing instances, so whatever the container injects shares the very record and
    // loader that Build wired up.
    Container.Bind<LevelData>().FromInstance(_services->levelData);
    Container.Bind<LevelLoader>().FromInstance(*_loader);
    // A single instance, so the manager that ConnectSounds hooks to the level's events is the one
    // any other user in this scene gets.
    Container.Bind<app::MiniGameSfxManager>().AsSingle();
    // The level scene's win popup in its mini-game layout: no reward canvases (the level pays through the
    // manager), a continue button that takes the player back to the map.
    if (!engine::Resources::HasTemplate(_prefabs->miniGameWinPopup))
      engine::Resources::RegisterTemplate(_prefabs->miniGameWinPopup, BuildWinPopup);
    // Created popups are parented to the heads-up display's transform, so they go when it goes.
    Container.BindFactory<level::WinPopupController::Factory>()
        .FromComponentInNewTemplate(_prefabs->miniGameWinPopup)
        .UnderTransform(_canvas);
    // Registered only if the name has no template yet, so entering the puzzle again does not
    // register it twice.
    if (!engine::Resources::HasTemplate(_prefabs->miniGameLosePopup))
      engine::Resources::RegisterTemplate(_prefabs->miniGameLosePopup, MiniGameLosePopupController::BuildTemplate);
    Container.BindFactory<MiniGameLosePopupController::Factory>()
        .FromComponentInNewTemplate(_prefabs->miniGameLosePopup)
        .UnderTransform(_canvas);
  }

 private:
  MiniGameServices* _services;
  LevelLoader* _loader;
  engine::Transform* _canvas;
  const app::UIPrefabs* _prefabs = nullptr;
};

// The zones' fill, as each zone shows it, for the heads-up display.
class ZonePercentages final : public engine::Component {
 public:
  gui::Text* label = nullptr;

 protected:
  void Update() override {
    // Looked up again each frame, since a reload can replace the level object; with no level the
    // text becomes empty.
    LevelLoader* loader = MiniGameScene::RunningLoader();
    GameObject* level = loader != nullptr ? loader->Level() : nullptr;
    std::string text;
    // Two spaces separate the zones: texts "A" and "B" give "A  B", with none before the first.
    if (level != nullptr)
      for (ZoneController* zone : level->GetComponentsInChildren<ZoneController>()) text += (text.empty() ? "" : "  ") + zone->PercentageText();
    // Set only when it differs, so an unchanged fill does not touch the label each frame.
    if (label != nullptr && label->GetText() != text) label->SetText(text);
  }
};

// Places the tutorial hand where each level built asks for it, with that level's gesture, hidden until the
// level's first tutorial signal and again once the player touches a pin.
class TutorialHandPlacement final : public engine::Component {
 public:
  HandTutorialController* hand = nullptr;
  LevelData* levelData = nullptr;

 protected:
  void Start() override {
    if (levelData != nullptr) _interaction = levelData->OnPinInteraction.Add([this] { Hide(); });
  }
  void OnDestroy() override {
    // Zero means Start never subscribed, so there is nothing to remove.
    if (levelData != nullptr && _interaction != 0) levelData->OnPinInteraction.Remove(_interaction);
  }
  void Update() override {
    LevelLoader* loader = MiniGameScene::RunningLoader();
    GameObject* level = loader != nullptr ? loader->Level() : nullptr;
    // Runs on once per level object: the weak handle remembers which level the hand was placed
    // for, and a rebuilt level is a different object, so the hand is placed and hidden anew.
    if (hand == nullptr || level == _placedFor.Get()) return;
    _placedFor = level;
    // Without a loader or template a default record is used, so no gesture is carried over from
    // the previous level.
    const TutorialHandRecord record = loader != nullptr && loader->Template() ? loader->Template()->tutorialHand : TutorialHandRecord{};
    // Converted by number, so the level record must follow HandAction's values: 3 becomes
    // SwipeLeft, for instance.
    hand->handAction = static_cast<HandAction>(record.handAction);
    hand->transform().SetPosition({record.position.x, record.position.y, 0.0f});
    Hide();
  }

 private:
  void Hide() {
    // Only the skeleton's object is switched off. The controller sits on the parent and listens
    // while enabled, so it can still answer the level's next hint.
    if (hand != nullptr && hand->skeletonAnimation != nullptr) hand->skeletonAnimation->gameObject().SetActive(false);
  }
  engine::Ref<GameObject> _placedFor;
  std::uint64_t _interaction = 0;
};

// Makes one top button with its caption; the caller stores the address, and the button belongs to
// the parent object.
gui::Button& HudButton(GameObject& parent, const char* name, const char* label, engine::Vector2 at) {
  using namespace gui::widgets;
  gui::Button& button = PressButton(parent, name, "button_blue", {200, 110}, at);
  Label(button.gameObject(), "Label", 40, {200, 110}, {}, engine::Color::White()).SetText(label);
  return button;
}

// Turns the level's events into sound calls. The handlers are not removed: the record they hang on
// and the container that holds the sound manager both end with the services.
void ConnectSounds(MiniGameServices& services, app::MiniGameSfxManager& sfx) {
  LevelData& level = services.levelData;
  level.OnItemCollision.Add([&sfx](ItemType type, float speed) {
    // Converted through the integer value, so the two item enums must keep the same numbering;
    // reordering one alone would play the wrong sounds.
    sfx.OnItemCollision(static_cast<app::MiniGameItemType>(static_cast<std::int32_t>(type)), speed);
  });
  level.OnPinInteraction.Add([&sfx] { sfx.OnPinInteraction(); });
  // The result is read when the event fires, not when the handler is added.
  level.OnGameOver.Add([&sfx, &level] { sfx.OnGameOver(level.Won()); });
  level.OnRestart.Add([&sfx] { sfx.OnRestart(); });
  level.OnBombExplosion.Add([&sfx] { sfx.OnBombExplosion(); });
}

MiniGameSceneContext* RunningContext() {
  // May be asked when no engine exists, and then answers that nothing runs.
  if (!engine::Engine::HasCurrent()) return nullptr;
  auto* owner = engine::Engine::Current().FindObjectOfType<MiniGameSceneContext>();
  // An owner without services is still being built or already being torn down, so callers never
  // see a half-ready scene.
  return owner != nullptr && owner->services ? owner : nullptr;
}

}  // namespace

LevelLoader* MiniGameScene::RunningLoader() {
  MiniGameSceneContext* owner = RunningContext();
  return owner != nullptr ? owner->loader : nullptr;
}

void MiniGameScene::EndRetired() { Retired().clear(); }

LevelData* MiniGameScene::RunningLevelData() {
  MiniGameSceneContext* owner = RunningContext();
  return owner != nullptr ? &owner->services->levelData : nullptr;
}

// The order matters: services and context first, then the objects, then the container and
// injection, and the handover to the owner last. A failure on the way ends in the catch block.
void MiniGameScene::Build(di::Context& application) {
  using namespace gui::widgets;
  di::DiContainer& app = application.Container();
  engine::Engine& engine = engine::Engine::Current();
  // The level's random choices come from a generator seeded by the engine's, itself seeded at start-up.
  auto services = std::make_unique<MiniGameServices>(static_cast<std::uint64_t>(core::Random::Range(0, INT_MAX)));
  // Stays valid after the services are moved, since moving the unique pointer does not move the
  // record it points to.
  MiniGameServices& s = *services;
  s.context.levelData = &s.levelData;
  s.context.world = &s.world;
  s.context.config = &app.Resolve<app::MiniGameConfig>();
  s.context.random = &s.random;
  s.context.itemFactory = [&s](const std::string& path, engine::Transform* parent) -> ItemController* {
    auto it = s.items.find(path);
    // Each item template is loaded on first use and kept by path, so later items of the same kind
    // reuse it.
    if (it == s.items.end()) it = s.items.emplace(path, LoadItemTemplate(path)).first;
    const std::size_t slash = path.find_last_of("/\\");
    // The item is named after the last part of its path: "Items/Ball" has its slash at 5, so the
    // name starts at 6 and is "Ball". A path without a slash is used whole.
    return &LevelBuilder::BuildItem(it->second, s.context, parent, path.substr(slash == std::string::npos ? 0 : slash + 1));
  };

  // Lives until Build returns or throws, so it spans both the creation of the objects and their
  // injection.
  engine::Engine::ActivationBatch batch(engine);
  auto& cameraObject = GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  // Set back along z from the plane at 0, where the tutorial hand is placed.
  camera.transform().SetPosition({0.0f, 0.0f, -10.0f});
  camera.backgroundColor = engine::Color::FromHex("#2B3A55");
  GameObject& eventSystem = GameObject::Create("EventSystem");
  eventSystem.AddComponent<gui::EventSystem>();

  auto& sceneObject = GameObject::Create("SceneContext");
  auto& owner = sceneObject.AddComponent<MiniGameSceneContext>();
  // Needs the level record and world already set in the context, and is put into the context
  // itself before the loader is bound to it.
  s.physics = std::make_unique<LevelPhysics>(s.context);
  s.context.physics = s.physics.get();
  auto& resolver = GameObject::Create("MiniGameDependencyResolver").AddComponent<MiniGameDependencyResolver>();
  resolver.levelData = &s.levelData;

  auto& loader = GameObject::Create("LevelLoader").AddComponent<LevelLoader>();
  loader.Bind(s.context);

  GameObject& hud = GameObject::Create("HUD");
  ScreenRoot(hud, 10);
  GameObject& top = Child(hud, "TopButtons");
  Place(top, {1080, 200}, {0, 800});
  auto& hudController = hud.AddComponent<HUDCanvasController>();
  hudController.topButtonsContainer = &top;
  auto& exit = top.AddComponent<ExitButtonController>();
  // The three buttons are 200 wide and 400 apart, which leaves a gap of 200 between neighbours.
  exit.exitButton = &HudButton(top, "ExitButton", "Exit", {-400, 0});
  auto& reload = top.AddComponent<ReloadButtonController>();
  reload.reloadButton = &HudButton(top, "ReloadButton", "Retry", {0, 0});
  auto& skip = top.AddComponent<SkipButtonController>();
  skip.skipButton = &HudButton(top, "SkipButton", "Skip", {400, 0});
  hud.AddComponent<ZonePercentages>().label = &Label(hud, "Zones", 56, {900, 100}, {0, 660}, engine::Color::White());
  GameObject& handObject = GameObject::Create("TutorialHand");
  auto& hand = handObject.AddComponent<HandTutorialController>();
  // A child object of its own, so the picture can be hidden without disabling the controller on
  // its parent.
  GameObject& handSkeleton = GameObject::Create("Hand", &handObject.transform());
  hand.skeletonAnimation = &handSkeleton.AddComponent<anim::SkeletonAnimation>();
  hand.skeletonAnimation->skeletonDataName = "MiniGame/TutorialHand";
  hand.skeletonAnimation->sortingOrder = 50;
  handSkeleton.SetActive(false);
  auto& handPlacement = handObject.AddComponent<TutorialHandPlacement>();
  handPlacement.hand = &hand;
  handPlacement.levelData = &s.levelData;
  auto& presenter = hud.AddComponent<GameOverObjectActivator>();
  GameObject& wonBanner = Child(hud, "WonBanner");
  Place(wonBanner, {900, 160}, {0, 480});
  Label(wonBanner, "Label", 90, {900, 160}, {}, engine::Color::White()).SetText("Well done!");
  wonBanner.SetActive(false);
  // Only the win target is set; the lose target stays null, as a loss has no banner here.
  presenter.winActivationTarget = &wonBanner;

  // The root objects made so far, held weakly so that the catch block touches only those still
  // alive; the children go with their roots.
  const engine::Ref<GameObject> made[] = {&cameraObject, &eventSystem, &sceneObject, &resolver.gameObject(), &loader.gameObject(), &hud, &handObject};
  try {
    // A child of the application's context: the manager, preferences and game state service
    // resolved below are not bound by this scene's installer and come from the parent.
    services->scene = std::make_unique<di::Context>(&application);
    // Added before Start, because the resolves and injections below depend on its bindings.
    services->scene->AddInstaller<MiniGameInstaller>(&s, &loader, &hud.transform());
    services->scene->Start();
    di::DiContainer& container = services->scene->Container();
    auto& manager = container.Resolve<level::MiniGameManager>();
    s.levels.manager = &manager;
    s.levels.config = s.context.config;
    s.levels.prefs = &container.Resolve<storage::PlayerPrefsManager>();
    s.levels.states = &container.Resolve<app::IGameStateManager>();
    s.results.manager = &manager;
    s.results.container = &container;
    s.results.config = s.context.config;
    // Handed over only now that the pointers inside both adapters are filled.
    loader.levels = &s.levels;
    loader.results = &s.results;
    ConnectSounds(s, container.Resolve<app::MiniGameSfxManager>());
    // These components were added directly to objects, not created by the container, so they are
    // injected by hand. It has to be the scene's container: the level record and loader are bound
    // there.
    container.Inject(hudController);
    container.Inject(exit);
    container.Inject(reload);
    container.Inject(skip);
    container.Inject(hand);
    container.Inject(presenter);
    owner.loader = &loader;
    // The last step, so any earlier failure still finds the services in the local pointer and can
    // retire them.
    owner.services = std::move(services);
  } catch (...) {
    // Nothing of a scene that could not be built runs on: its objects stop now and go at the end of the
    // frame, and the services they were given stay until they have gone.
    for (const engine::Ref<GameObject>& object : made)
      if (GameObject* alive = object.Get()) {
        alive->SetActive(false);
        engine::Destroy(*alive);
      }
    if (services) Retired().push_back(std::move(services));
    // Passed on so that the handler in Register can log it and send the player back to the map.
    throw;
  }
}

void MiniGameScene::Register(std::function<di::Context*()> application) {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  // By the time a scene has loaded, the puzzle scene before it is gone with all its objects.
  scenes.sceneLoaded.Add([](engine::Scene&, engine::LoadSceneMode) { Retired().clear(); });
  // The application is asked for at each load, not at registration, so the scene can be registered
  // before the context has started; a null context leaves the scene empty.
  scenes.RegisterScene(SceneName, [application](engine::Scene&) {
    di::Context* context = application();
    if (context == nullptr) return;
    try {
      Build(*context);
    } catch (const std::exception& e) {
      core::Log::Error(std::string("[MiniGame]: the scene could not be built: ") + e.what());
      // The player would otherwise be left in a scene with nothing in it.
      if (auto* states = context->Container().TryResolve<app::IGameStateManager>())
        states->ChangeState(app::GameState::Map, app::CoreLevelContext::Main);
    }
  });
}

}  // namespace tilvane::side_games::pin_puzzle
