// The device's back key during a level, read once a frame. A showing shop takes it first; a running tutorial
// ignores it. On the board it disarms an armed booster, or else asks whether to leave (not while board input
// is locked); in the settings or the exit confirmation it returns to the board; on the win popup or the retry
// it leaves for the map. Any other popup state leaves it to the popup on top.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::app {
class GameBackController;
}
namespace tilvane::board {
class BoosterActivationHandler;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreSceneStateManager;

class CoreSceneBackController : public di::ITickable {
 public:
  void Inject(di::Injector& in);
  void Tick() override;
  // One press of the back key.
  void OnBack();

 private:
  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::BoosterActivationHandler* _boosterActivationHandler = nullptr;
  app::GameBackController* _backController = nullptr;
};

}  // namespace tilvane::level
