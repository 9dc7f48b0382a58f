// The Back key on the map, read once a frame. A showing shop takes it first. Otherwise LevelStatus goes back
// to Default, Default asks whether to leave the game (the exit confirmation), and every other state leaves
// the key to what is on screen. A press that already changed the state in its frame (a popup it closed) is
// not taken again by the state it returned to. A component of the heads-up display: it lives as long as
// the map scene.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::app {
class GameBackController;
class IGameStateManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class MetaGameStateManager;
class PopupManager;

class MetaSceneBackController final : public engine::Component {
 public:
  void Inject(di::Injector& in);
  void Update() override;
  void LateUpdate() override;
  // One press of the Back key.
  void OnBack();

 private:
  app::IGameStateManager* _gameStateManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  app::GameBackController* _backController = nullptr;
  // The state at the end of the last frame; none before the first.
  int _stateAtFrameEnd = -1;
};

}  // namespace tilvane::meta
