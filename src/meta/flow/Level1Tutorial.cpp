/*
 * Runs the first intro as a chain in which each step starts the next: StartTutorial clears the
 * screen, Step1 sets the camera and sends the taxi, Step2 plays the story task, and Step3 hands
 * over to the level. The taxi and the story task finish in their own time, so the later steps run
 * from callbacks.
 */
#include "meta/flow/Level1Tutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/services/IGameStateManager.h"
#include "level_scene/MiniGameManager.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/camera/TaxiController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {

void Level1Tutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_gameStateManager)(_metaTaskManager)(_cameraMotionController)(_miniGameManager);
  in.Optional(_analyticsEventEmitter);
}

bool Level1Tutorial::HasCondition() {
  // At level 1 with the mini game done this is false, and Level2Tutorial's condition takes over
  // from there.
  return _playerPrefsManager->CoreGameData->CurrentLevel() == 1 && !_miniGameManager->IsMiniGameLevelDone();
}

void Level1Tutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Tutorial().OnTutorialStart();
  if (auto* hud = engine::Engine::Current().FindObjectOfType<MainCanvasController>()) hud->HideCanvas();
  Step1();
}

void Level1Tutorial::Step1() {
  const auto& config = _tutorialConfigs->level1Tutorial;
  _cameraMotionController->SetPosition(config.step1CameraPosition);
  _cameraMotionController->SetZoom(config.step1CameraZoom, {}, true);
  // A scene without a taxi goes straight to Step2, so the chain does not wait for an arrival that
  // cannot come.
  if (auto* taxi = engine::Engine::Current().FindObjectOfType<TaxiController>()) {
    taxi->Move(WhileAlive([this] { Step2(); }));
  } else {
    Step2();
  }
}

void Level1Tutorial::Step2() { PlayStoryTask(-2, [this] { Step3(); }); }

void Level1Tutorial::Step3() {
  // A mini game, when there is one, takes the place of the core level.
  if (_miniGameManager->HasMiniGameLevel()) {
    _miniGameManager->LoadCurrentLevel();
  } else {
    _gameStateManager->ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
  }
}

void Level1Tutorial::FinishTutorial() { EndThroughManager(); }

}  // namespace tilvane::meta::flow::tutorials
