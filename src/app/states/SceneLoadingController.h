// The scene-loading screen: made for a scene, it loads that scene in the background and removes itself
// when the scene is up. The screen's view, hints and music arrive with the loading screen itself.
#pragma once
#include "app/states/GameState.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::di {
class DiContainer;
}

namespace tilvane::app {

class SceneLoadingController : public engine::Component {
 public:
  class Factory : public di::PlaceholderFactory<SceneLoadingController*, GameScene> {};
  // How the factory makes a screen: a new object, kept across the load it starts.
  class Recipe : public di::IFactory<SceneLoadingController*, GameScene> {
   public:
    explicit Recipe(di::DiContainer& container) : _container(container) {}
    SceneLoadingController* Create(GameScene scene) override;

   private:
    di::DiContainer& _container;
  };

  ~SceneLoadingController() override;
  void Setup(GameScene scene) { _scene = scene; }
  GameScene Scene() const { return _scene; }

 protected:
  void Start() override;
  void Update() override;

 private:
  GameScene _scene = GameScene::None;
  bool _done = false;
};

}  // namespace tilvane::app
