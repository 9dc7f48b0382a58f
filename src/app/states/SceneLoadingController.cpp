#include "app/states/SceneLoadingController.h"

#include "app/services/LogHelper.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

namespace tilvane::app {

SceneLoadingController* SceneLoadingController::Recipe::Create(GameScene scene) {
  engine::Engine& engine = engine::Engine::Current();
  engine::GameObject& object = engine.CreateGameObject("SceneLoading");
  engine.DontDestroyOnLoad(object);
  auto& controller = object.AddComponent<SceneLoadingController>();
  _container.Inject(controller);
  controller.Setup(scene);
  return &controller;
}

SceneLoadingController::~SceneLoadingController() = default;

void SceneLoadingController::Start() {
  engine::SceneManager& scenes = engine::Engine::Current().Scenes();
  const std::string name = ToString(_scene);
  if (!scenes.HasScene(name)) {
    LogHelper::WriteWarning("[SceneLoadingController]: no scene named " + name + " to load");
    _done = true;
    return;
  }
  auto operation = scenes.LoadSceneAsync(name);
  operation->completed.Add([this] { _done = true; });
}

void SceneLoadingController::Update() {
  if (_done) engine::Destroy(gameObject());
}

}  // namespace tilvane::app
