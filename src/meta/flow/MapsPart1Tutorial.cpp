/*
 * Walks the player from the maps button to one pin of the maps popup in a chain of callbacks.
 * StartTutorial brings map 0 up if needed, Run makes the overlay, Step1 waits for a click on the
 * button, and OnMapButtonClicked waits for a click on the pin or for the popup to close. Both
 * outcomes, and a missing target, go through End, which takes the handlers off and then calls
 * FinishTutorial. The subscription ids in the fields tie the steps together, with 0 standing for
 * no subscription.
 */
#include "meta/flow/MapsPart1Tutorial.h"

#include "app/services/CoroutineHandler.h"
#include "app/services/MapData.h"
#include "meta/flow/MapButtonController.h"
#include "meta/flow/TutorialManager.h"
#include "meta/map/maps/MapManager.h"
#include "meta/map/maps/MapPinController.h"
#include "meta/map/maps/MapPopupController.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TasksData.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta::flow::tutorials {

void MapsPart1Tutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_mapManager)(_mapData)(_metaTaskManager)(_coroutineHandler);
}

// The unlocking task itself counts: with unlockTaskNumber 5, a last done task of 5 is enough and 4
// is not.
bool MapsPart1Tutorial::HasCondition() {
  return _playerPrefsManager->TasksData->LastDoneTaskNumber() >= _tutorialConfigs->mapsTutorialConfig.unlockTaskNumber &&
         !_playerPrefsManager->MetaGameData->IsMapsPart1TutorialDone();
}

void MapsPart1Tutorial::StartTutorial(std::function<void()> onComplete) {
  // A second start during a run is ignored, so its callback is dropped and the first one stays.
  if (_isTutorialRunning) return;
  _onComplete = std::move(onComplete);
  // The same instance can run again after an early end, so references from the previous run are
  // cleared first.
  _mapButton.Reset();
  _mapButtonHighlightTransform.Reset();
  _mapPopup.Reset();
  _mapPin.Reset();
  _mapPopupHighlightList.clear();
  _isTutorialRunning = true;
  _mapData->FireOnMapsTutorialStart();
  if (_mapManager->GetCurrentMapIndex() == 0) {
    Run();
  } else {
    _mapManager->SwitchMap(0, WhileAlive([this] { Run(); }), false);
  }
}

void MapsPart1Tutorial::Run() {
  CreateCanvas();
  // The tutorial may end or lose its canvas during this delay, which is why Step1 checks both
  // again.
  _coroutineHandler->ActionAfterDelay(0.3f, WhileAlive([this] { Step1(); }));
}

void MapsPart1Tutorial::Step1() {
  TutorialCanvasController* canvas = Canvas();
  if (!_isTutorialRunning || canvas == nullptr) return;
  canvas->ShowBlurOverlay();
  engine::GameObject* object = engine::Engine::Current().Find("MapButton");
  MapButtonController* button = object != nullptr ? object->GetComponent<MapButtonController>() : nullptr;
  // The highlight goes on the button's first child, not on the button itself. Each lookup passes
  // null on, so the one check of target below covers a missing object, component or child.
  engine::Transform* child = button != nullptr && object->transform().ChildCount() > 0 ? object->transform().GetChild(0) : nullptr;
  gui::RectTransform* target = child != nullptr ? child->gameObject().GetComponent<gui::RectTransform>() : nullptr;
  if (target == nullptr) {
    core::Log::Warning("[MapsPart1Tutorial]: ends early, no maps button");
    return End(false);
  }
  _mapButton = engine::Ref<MapButtonController>(button);
  _mapButtonHighlightTransform = engine::Ref<engine::Transform>(child);
  const auto& config = _tutorialConfigs->mapsTutorialConfig;
  canvas->ShowTargetedBlurOverlay(*target, false, false, nullptr);
  ShowText(config.step1Text, config.step1TextPosition);
  canvas->ShowArrowOnTarget(*target, config.step1ArrowAnchor, config.step1ArrowOffset, config.step1ArrowAngle, 1);
  _buttonClicked = button->Clicked.Add([this] { OnMapButtonClicked(); });
}

void MapsPart1Tutorial::OnMapButtonClicked() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  canvas->HideTextPanel();
  canvas->HideArrow(1);
  canvas->HideTargetedBlurOverlay();
  if (MapButtonController* button = _mapButton.Get()) button->Clicked.Remove(_buttonClicked);
  _buttonClicked = 0;
  auto* popup = engine::Engine::Current().FindObjectOfType<MapPopupController>();
  MapPinController* pin = popup != nullptr ? popup->GetPin(1) : nullptr;
  if (pin == nullptr) {
    core::Log::Warning("[MapsPart1Tutorial]: ends early, no maps popup or second pin");
    return End(false);
  }
  _mapPopup = engine::Ref<MapPopupController>(popup);
  _mapPin = engine::Ref<MapPinController>(pin);
  // Closing the popup without tapping the pin ends the run as not done.
  if (ui::PopupUIController* ui = popup->GetPopupUIController())
    _popupClosed = ui->Closed.Add([this] { End(false); });
  _pinClicked = pin->Clicked.Add([this] { End(true); });
  // Every listed pin goes off first and the target comes on last, so the loop cannot leave the
  // target disabled.
  for (MapPinController* each : popup->GetPins()) each->SetInteractability(false);
  pin->SetInteractability(true);
  // Fires once: it unsubscribes before starting the scenario task, so later map changes do not
  // start it again. After a pin tap it outlives the tutorial, because the map changes after End
  // has run.
  _mapChanged = _mapData->OnMapChanged.Add(WhileAlive([this] {
    _mapData->OnMapChanged.Remove(_mapChanged);
    _mapChanged = 0;
    _metaTaskManager->DoTask(_tutorialConfigs->mapsTutorialConfig.scenarioNumber, TaskContext::Scenario, nullptr);
  }));
  const auto& config = _tutorialConfigs->mapsTutorialConfig;
  ShowText(config.step2Text, config.step2TextPosition);
  canvas->HighlightObject(pin->transform());
  // Remembered so that End can undo the highlight.
  _mapPopupHighlightList.emplace_back(&pin->transform());
  if (auto* rect = pin->gameObject().GetComponent<gui::RectTransform>())
    canvas->ShowArrowOnTarget(*rect, config.step2ArrowAnchor, config.step2ArrowOffset, config.step2ArrowAngle, 1);
}

// done is true for a pin tap alone. The running check makes a repeated call harmless, so the
// completion callback is not run twice.
void MapsPart1Tutorial::End(bool done) {
  if (!_isTutorialRunning) return;
  if (MapPinController* pin = _mapPin.Get()) pin->Clicked.Remove(_pinClicked);
  if (MapPopupController* popup = _mapPopup.Get())
    if (ui::PopupUIController* ui = popup->GetPopupUIController()) ui->Closed.Remove(_popupClosed);
  if (MapButtonController* button = _mapButton.Get()) button->Clicked.Remove(_buttonClicked);
  _pinClicked = _popupClosed = _buttonClicked = 0;
  // An unfinished run drops the map subscription, or the next ordinary map change would play the
  // scenario. A finished run keeps it, since that change is still to come.
  if (!done && _mapChanged != 0) {
    _mapData->OnMapChanged.Remove(_mapChanged);
    _mapChanged = 0;
  }
  // The canvas does the resetting, so this has to come before FinishTutorial destroys it.
  if (TutorialCanvasController* canvas = Canvas())
    for (auto& lifted : _mapPopupHighlightList)
      if (engine::Transform* t = lifted.Get()) canvas->ResetObjectHighlight(*t, false);
  _mapPopupHighlightList.clear();
  // Saved before finishing, so HasCondition is already false when the manager and the completion
  // callback run.
  if (done) _playerPrefsManager->MetaGameData->SetIsMapsPart1TutorialDone(true);
  FinishTutorial();
}

void MapsPart1Tutorial::FinishTutorial() {
  DestroyCanvas();
  // Cleared before the manager and the callback are told, so a start made from either is not
  // turned away as already running.
  _isTutorialRunning = false;
  EndThroughManager();
  RunOnComplete();
}

}  // namespace tilvane::meta::flow::tutorials
