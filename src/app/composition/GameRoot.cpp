#include "app/composition/GameRoot.h"

#include <stdexcept>

#include "analytics/LocalNotificationManager.h"
#include "analytics/FirebaseServicesInitializer.h"
#include "analytics/GAInitializer.h"
#include "app/audio/AudioManagerItem.h"
#include "app/composition/IlsabetPartialInstaller.h"
#include "app/composition/LocalizationInstaller.h"
#include "app/composition/ProjectDependencyResolver.h"
#include "app/composition/ProjectInstaller.h"
#include "app/composition/SessionController.h"
#include "app/composition/SessionHandler.h"
#include "app/composition/UIInstaller.h"
#include "app/config/ConfigInstallers.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/ThreadSafeWorker.h"
#include "app/states/GameStateManager.h"
#include "economy/shop/GooglePlayIAPManager.h"
#include "economy/shop/LifeManager.h"
#include "economy/shop/PiggyBankManager.h"
#include "economy/shop/PowerUpsManager.h"
#include "level_scene/ItemModelsInstaller.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/async/Scheduler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "server/BackendSelection.h"
#include "side_games/fashion/FashionOfferManager.h"

namespace tilvane::app {

// Drives the context's per-frame objects from the engine's frame.
class GameRoot::Ticker final : public engine::Component {
 public:
  di::Context* context = nullptr;

 protected:
  void Update() override {
    if (context) context->Tick();
  }
  void LateUpdate() override {
    if (context) context->LateTick();
  }
  void FixedUpdate() override {
    if (context) context->FixedTick();
  }
};

GameRoot::GameRoot(engine::Engine& engine, std::optional<backend::ServerAddress> server)
    : _engine(engine), _server(std::move(server)) {}

GameRoot::~GameRoot() { Shutdown(); }

void GameRoot::RegisterTemplates() {
  if (!engine::Resources::HasTemplate("Audio/AudioManagerItem")) {
    engine::Resources::RegisterTemplate("Audio/AudioManagerItem",
                                        [](engine::GameObject& root) { root.AddComponent<AudioManagerItem>(); });
  }
  if (!engine::Resources::HasTemplate("IAP/GooglePlayIAP")) {
    engine::Resources::RegisterTemplate(
        "IAP/GooglePlayIAP", [](engine::GameObject& root) { root.AddComponent<economy::GooglePlayIAPManager>(); });
  }
}

void GameRoot::AddSessionObjects(engine::Engine& engine, engine::GameObject& root, di::DiContainer& container) {
  // Injected inside the batch, so their Awake sees the saved data.
  engine::Engine::ActivationBatch batch(engine);
  container.Inject(engine.CreateGameObject("SessionController", &root.transform()).AddComponent<SessionController>());
  container.Inject(engine.CreateGameObject("SessionHandler", &root.transform()).AddComponent<SessionHandler>());
}

void GameRoot::AddOutsideServiceObjects() {
  engine::Engine::ActivationBatch batch(_engine);
  engine::GameObject& firebase = _engine.CreateGameObject("FirebaseServices", &_root->transform());
  _context->Container().Inject(firebase.AddComponent<analytics::FirebaseServicesInitializer>());
  firebase.AddComponent<analytics::CrashlyticsInit>();
  _context->Container().Inject(
      _engine.CreateGameObject("GameAnalytics", &_root->transform()).AddComponent<analytics::GAInitializer>());
}

void GameRoot::BuildContextObject() {
  // The components authored on the context's own object live as long as the context.
  engine::Engine::ActivationBatch batch(_engine);
  _root = &_engine.CreateGameObject(ObjectName);
  _engine.DontDestroyOnLoad(*_root);
  _root->AddComponent<CoroutineHandler>();
  _root->AddComponent<ThreadSafeWorker>();
  _root->AddComponent<ProjectDependencyResolver>();
  _engine.CreateGameObject("LifeManager", &_root->transform()).AddComponent<economy::LifeManager>();
  _engine.CreateGameObject("PowerUpsManager", &_root->transform()).AddComponent<economy::PowerUpsManager>();
  _engine.CreateGameObject("PiggyBankManager", &_root->transform()).AddComponent<economy::PiggyBankManager>();
  _engine.CreateGameObject("FashionOfferManager", &_root->transform()).AddComponent<side_games::FashionOfferManager>();
  _engine.CreateGameObject("NotificationManager", &_root->transform()).AddComponent<analytics::LocalNotificationManager>();
}

void GameRoot::Start() {
  if (_context) throw std::logic_error("[GameRoot]: the application-wide context is built once per process");
  RegisterTemplates();
  BuildContextObject();
  auto context = std::make_unique<di::Context>();
  AddConfigInstallers(*context);
  context->AddInstaller<level::ItemModelsInstaller>();
  context->AddInstaller<server::BackendSelectionInstaller>(server::BackendSelection{_server});
  context->AddInstaller<ProjectInstaller>(std::ref(*_root));
  context->AddInstaller<LocalizationInstaller>();
  context->AddInstaller<UIInstaller>();
  context->AddInstaller<IlsabetPartialInstaller>(std::ref(*_root));
  try {
    context->Start();
    context->Container().Inject(*_root->GetComponent<ProjectDependencyResolver>());
    AddSessionObjects(_engine, *_root, context->Container());
  } catch (...) {
    context.reset();
    _engine.DestroyImmediate(*_root);
    _root = nullptr;
    throw;
  }
  _context = std::move(context);
  AddOutsideServiceObjects();
  _root->AddComponent<Ticker>().context = _context.get();
}

void GameRoot::Shutdown() {
  if (!_context || _shutDown) return;
  _shutDown = true;
  if (auto* ticker = _root->GetComponent<Ticker>()) ticker->context = nullptr;
  // A scene that ended just before left its objects to go at the end of the frame: they go now, before the
  // services they hold.
  if (engine::Engine::HasCurrent() && &engine::Engine::Current() == &_engine) _engine.DestroyPending();
  DestroyObjectsKeptAcrossScenes();
  // The routines the application's objects left running on their own (forgotten tasks, their waits, the
  // workers) end while those objects still exist, rather than waking in a later frame after them. Once more
  // after the disposal, for those it started.
  async::Scheduler::Main().Reset();
  _context->Dispose();
  _context.reset();
  async::Scheduler::Main().Reset();
  if (engine::Engine::HasCurrent() && &engine::Engine::Current() == &_engine) _engine.DestroyImmediate(*_root);
  _root = nullptr;
}

void GameRoot::DestroyObjectsKeptAcrossScenes() {
  if (!engine::Engine::HasCurrent() || &engine::Engine::Current() != &_engine) return;
  // The objects kept across scene loads beside the context's own were made from its services (the map's splash,
  // the loading screen) and still hold them: they end first, while those services exist, rather than with the
  // engine after the context is gone. One at a time, asking afresh: one's end may take others with it.
  engine::Scene& kept = _engine.Scenes().PersistentScene();
  for (bool destroyed = true; destroyed;) {
    destroyed = false;
    for (engine::GameObject* object : _engine.AllGameObjects()) {
      if (object == _root || object->transform().Parent() != nullptr || object->GetScene() != &kept) continue;
      _engine.DestroyImmediate(*object);
      destroyed = true;
      break;
    }
  }
}

bool GameRoot::IsStarted() const { return _context && _context->IsStarted(); }

di::DiContainer& GameRoot::Container() { return RootContext().Container(); }

di::Context& GameRoot::RootContext() {
  if (!_context) throw std::logic_error("[GameRoot]: the context has not been started");
  return *_context;
}

GameStateManager& GameRoot::StateManager() { return Container().Resolve<GameStateManager>(); }

GameState GameRoot::CurrentState() { return StateManager().CurrentState().Value(); }

GameState GameRoot::PreviousState() { return StateManager().PreviousState().Value(); }

}  // namespace tilvane::app
