/*
 * Guides the player to open the maps popup from a set place on a configured map. StartTutorial
 * switches to that map if needed, Run locks and moves the camera and sends the heads-up objects
 * out, and Step1 shows the text and the hand. The popup's opening then brings the objects back and
 * unlocks the camera before FinishTutorial cleans up.
 */
#include "meta/flow/MapsPart2Tutorial.h"

#include "app/services/MapData.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta::flow::tutorials {
namespace {
MainCanvasController* Hud() { return engine::Engine::Current().FindObjectOfType<MainCanvasController>(); }
}  // namespace

void MapsPart2Tutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_mapManager)(_mapData)(_cameraMotionController);
}

bool MapsPart2Tutorial::HasCondition() {
  return _playerPrefsManager->TasksData->LastDoneTaskNumber() >= _tutorialConfigs->mapsTutorialConfig.part2UnlockTaskNumber &&
         !_playerPrefsManager->MetaGameData->IsMapsPart2TutorialDone();
}

void MapsPart2Tutorial::StartTutorial(std::function<void()> onComplete) {
  if (_isTutorialRunning) return;
  _onComplete = std::move(onComplete);
  _playerPrefsManager->MetaGameData->SetIsMapsPart2TutorialDone(true);
  _isTutorialRunning = true;
  // Reset for each run, or a second run would stop at the guard in Step1.
  _isStep1Started = false;
  _mapData->FireOnMapsTutorialStart();
  const int map = _tutorialConfigs->mapsTutorialConfig.part2MapIndex;
  if (_mapManager->GetCurrentMapIndex() == map) {
    Run();
  } else {
    _mapManager->SwitchMap(map, WhileAlive([this] { Run(); }), false);
  }
}

void MapsPart2Tutorial::Run() {
  CreateCanvas();
  const auto& config = _tutorialConfigs->mapsTutorialConfig;
  // The camera stays locked from here until the popup opens.
  _cameraMotionController->LockCamera();
  // The first of the move and the zoom to end goes on: the map's own camera may cut the move short after a switch.
  _cameraMotionController->Move(config.cameraPosition, WhileAlive([this] { Step1(); }), true);
  _cameraMotionController->SetZoom(config.cameraZoom, WhileAlive([this] { Step1(); }), true);
  if (auto* hud = Hud()) hud->MoveOutObjects();
}

void MapsPart2Tutorial::Step1() {
  // Move and zoom both call this, so whichever ends second returns here, as does a callback that
  // comes after the tutorial has finished.
  if (_isStep1Started || !_isTutorialRunning) return;
  _isStep1Started = true;
  const auto& config = _tutorialConfigs->mapsTutorialConfig;
  ShowText(config.part2Step1Text, config.part2Step1TextPosition);
  if (TutorialCanvasController* canvas = Canvas()) canvas->ShowTapHand(config.part2PositionToTap);
  _popupOpened = _mapData->OnMapsPopupOpened.Add(WhileAlive([this] {
    _mapData->OnMapsPopupOpened.Remove(_popupOpened);
    // Zeroed before FinishTutorial, which would otherwise remove the same subscription again.
    _popupOpened = 0;
    if (auto* hud = Hud()) hud->MoveInObjects();
    _cameraMotionController->UnlockCamera();
    FinishTutorial();
  }));
}

void MapsPart2Tutorial::FinishTutorial() {
  // Still set only when the tutorial is finished before the popup has opened.
  if (_popupOpened != 0) _mapData->OnMapsPopupOpened.Remove(_popupOpened);
  _popupOpened = 0;
  DestroyCanvas();
  _isTutorialRunning = false;
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
