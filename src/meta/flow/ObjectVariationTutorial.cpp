/*
 * Runs the tutorial as a chain of callbacks: StartTutorial moves and zooms the camera, Step1
 * points at the object, and the popup's open and close events in MapData drive the last two steps.
 * Each step subscribes to the event that starts the next one and each event handler drops its own
 * subscription, so a popup opened again later does not replay a step. A listener handle of 0 means
 * that nothing is subscribed.
 */
#include "meta/flow/ObjectVariationTutorial.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/TutorialEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/services/MapData.h"
#include "meta/flow/MainCanvasController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"

namespace tilvane::meta::flow::tutorials {

void ObjectVariationTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_data)(_buildConfigs)(_cameraMotionController);
  in.Optional(_analyticsEventEmitter);
}

const meta::tutorials::VariationTutorialConfig& ObjectVariationTutorial::Config() const {
  const bool isForeign = _buildConfigs != nullptr && _buildConfigs->isForeign;
  return isForeign ? _tutorialConfigs->foreignVariationTutorialConfig : _tutorialConfigs->variationTutorialConfig;
}

bool ObjectVariationTutorial::HasCondition() {
  // With an unlock number of 12, a player whose last done task is 11 does not get the tutorial,
  // and one at 12 or beyond does, until it is marked done.
  return _playerPrefsManager->TasksData->LastDoneTaskNumber() >= Config().unlockTaskNumber &&
         !_playerPrefsManager->MetaGameData->IsVariationTutorialDone();
}

void ObjectVariationTutorial::StartTutorial(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  _isAnalyticEventSent = false;
  // Marked before anything is shown, so HasCondition turns false at once and a tutorial cut short
  // is not offered again.
  _playerPrefsManager->MetaGameData->SetIsVariationTutorialDone(true);
  CreateCanvas();
  const auto& config = Config();
  _cameraMotionController->LockCamera();
  // The first of the move and the zoom to end goes on: another move of the map's camera may cut this one short.
  _isStep1Started = false;
  _cameraMotionController->Move(config.cameraPosition, WhileAlive([this] { Step1(); }), true);
  _cameraMotionController->SetZoom(config.cameraZoom, WhileAlive([this] { Step1(); }), true);
  if (auto* hud = engine::Engine::Current().FindObjectOfType<MainCanvasController>()) hud->MoveOutObjects();
}

void ObjectVariationTutorial::Step1() {
  TutorialCanvasController* canvas = Canvas();
  // Both the camera move and the zoom end here. The second arrival must return, or it would
  // subscribe to the popup's opening twice and lose the first handle. A canvas that is already
  // gone ends the step as well.
  if (canvas == nullptr || _isStep1Started) return;
  _isStep1Started = true;
  const auto& config = Config();
  ShowText(config.tutorialText, config.tutorialTextPanelPosition);
  canvas->ShowTapAndHoldHand(config.positionToHold);
  canvas->ShowArrowInWorldSpace(config.arrowPosition, config.arrowAngle, 1);
  _popupOpen = _data->OnVariationPopupOpen.Add(WhileAlive([this] { OnPopupOpened(); }));
}

void ObjectVariationTutorial::OnPopupOpened() {
  if (!_isAnalyticEventSent) {
    _isAnalyticEventSent = true;
    if (_analyticsEventEmitter != nullptr) {
      _analyticsEventEmitter->Tutorial().OnTutorialStep(37);
      _analyticsEventEmitter->Tutorial().OnTutorialFinish();
    }
  }
  // Removed before the second text is shown; the 0 also tells FinishTutorial that there is nothing
  // left to remove.
  _data->OnVariationPopupOpen.Remove(_popupOpen);
  _popupOpen = 0;
  if (TutorialCanvasController* canvas = Canvas()) {
    canvas->HideHand();
    canvas->HideArrow(1);
  }
  const auto& config = Config();
  ShowText(config.tutorialStep2Text, config.tutorialStep2TextPanelPosition);
  _popupClose = _data->OnVariationPopupClose.Add(WhileAlive([this] { OnPopupClosed(); }));
}

void ObjectVariationTutorial::OnPopupClosed() {
  _data->OnVariationPopupClose.Remove(_popupClose);
  _popupClose = 0;
  if (TutorialCanvasController* canvas = Canvas()) canvas->HideTextPanel();
  _cameraMotionController->UnlockCamera();
  FinishTutorial();
}

void ObjectVariationTutorial::FinishTutorial() {
  // Still set only when the tutorial ends before the popup was opened.
  if (_popupOpen != 0) _data->OnVariationPopupOpen.Remove(_popupOpen);
  _popupOpen = 0;
  DestroyCanvas();
  EndThroughManager();
  // The caller's callback comes last, after the canvas has been destroyed and the manager told, so
  // whatever it starts does not meet this tutorial's canvas.
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
