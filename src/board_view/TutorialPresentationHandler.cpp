/*
 * Shows one tutorial step at a time and undoes its changes to the scene afterwards.
 * HandleNextStepPresentation creates the step's canvas, turns on the blur, highlights slots and
 * lifts named objects onto the blur. TryDestroyLastStepPresentation reverses this, either when
 * called directly or through the canvas's continue callback. The maps keyed by object name carry
 * what must be restored from one to the other.
 */
#include "board_view/TutorialPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/TutorialStep.h"
#include "board/model/entities/Slot.h"
#include "board_view/HighlightController.h"
#include "board_view/SlotFacade.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"

namespace tilvane::board_view {

void TutorialPresentationHandler::Inject(di::Injector& in) {
  // Everything is optional, so the handler also works on a board without views; the methods below
  // check each dependency where they use it.
  in.Optional(_coroutineHandler).Optional(_slotContainer).Optional(_prefabs).Optional(_stepCanvasFactory);
}

void TutorialPresentationHandler::SetBlur(gui::CanvasGroup* blurCanvasGroup, engine::Transform* blurRectTransform) {
  _blurCanvasGroup = blurCanvasGroup;
  _blurRectTransform = blurRectTransform;
  // A blur supplied here is shared by all steps and is kept when a step ends. Passing null makes
  // each step use the blur of its own canvas instead.
  _sceneBlur = blurCanvasGroup != nullptr;
}

void TutorialPresentationHandler::HandleNextStepPresentation(const board::TutorialStep& step,
                                                             std::function<void()> onStepDone) {
  // Only the pointer is stored, here, in _step and in the view, so the caller must keep the step
  // alive while they are in use.
  ShownSteps.push_back(&step);
  _step = &step;
  // Without a canvas factory there is no continue button to wait for, so a step that needs no
  // interaction finishes by itself after StepDuration. An interactable one is merely recorded, and
  // its callback is dropped.
  if (!_stepCanvasFactory) {
    if (step.IsInteractable || !_coroutineHandler || !onStepDone) return;
    _coroutineHandler->ActionAfterDelay(StepDuration, std::move(onStepDone));
    return;
  }
  const std::string path = step.IsVisual ? step.VisualCanvas : (_prefabs ? _prefabs->TutorialStepCanvas : std::string());
  TutorialStepController* view = _stepCanvasFactory->Create(path);
  view->Step = &step;
  // The old presentation is taken down before the callback runs, so a next step started from it
  // finds the blur, slots and objects restored.
  view->ContinueCallback = [this, done = std::move(onStepDone)] {
    TryDestroyLastStepPresentation();
    if (done) done();
  };
  _currentStepController = view;
  // Has to come before ShowBlur and HighlightObjects, which use these two pointers.
  if (!_sceneBlur) {
    _blurCanvasGroup = view->blur;
    _blurRectTransform = view->blur != nullptr ? &view->blur->transform() : nullptr;
  }
  ShowBlur(true);
  SetSlotsHighlighted(step, true);
  HighlightObjects(step);
}

bool TutorialPresentationHandler::TryDestroyLastStepPresentation() {
  // False means no canvas is up, which includes steps shown without a factory; nothing is changed
  // or counted then.
  if (!_currentStepController || !_step) return false;
  ++DestroyedSteps;
  ShowBlur(false);
  SetSlotsHighlighted(*_step, false);
  // Highlighted objects may hang under the blur of the step's own canvas. They must return to
  // their old parents before DestroyStep, or they would be destroyed together with that canvas.
  ResetObjects();
  _currentStepController->DestroyStep();
  _currentStepController.Reset();
  // A blur borrowed from the step's canvas goes away with it, so the pointers are cleared; a scene
  // blur stays for the next step.
  if (!_sceneBlur) {
    _blurCanvasGroup = nullptr;
    _blurRectTransform = nullptr;
  }
  return true;
}

bool TutorialPresentationHandler::RemindCurrentStep() {
  TutorialStepController* view = _currentStepController.Get();
  if (view == nullptr) return false;
  view->Remind();
  return true;
}

void TutorialPresentationHandler::ShowBlur(bool shown) {
  if (!_blurCanvasGroup) return;
  _blurCanvasGroup->gameObject().SetActive(shown);
  _blurCanvasGroup->alpha = shown ? 1.0f : 0.0f;
  // While shown, the blur also catches pointer input, which keeps it from reaching what lies
  // behind.
  _blurCanvasGroup->blocksRaycasts = shown;
}

void TutorialPresentationHandler::SetSlotsHighlighted(const board::TutorialStep& step, bool highlighted) {
  if (!_slotContainer) return;
  for (const board::TutorialSlotData& entry : step.SlotsToHighlight) {
    // Level loading rejects coordinates without a cell; a region change may still have emptied one.
    board::Slot* slot = (*_slotContainer)[entry.Coord];
    // A slot lacking a view or a highlight component is passed over, and the remaining entries are
    // still handled.
    if (!slot || !slot->Facade) continue;
    auto* highlight = slot->Facade->gameObject().GetComponent<HighlightController>();
    if (!highlight) continue;
    if (highlighted)
      highlight->HighlightSlot(entry.IsActive);
    else
      highlight->ResetSlot();
  }
}

void TutorialPresentationHandler::HighlightObjects(const board::TutorialStep& step) {
  for (const std::string& name : step.ObjectsToHighlight) {
    if (_highlightedObjectsTransform.count(name)) continue;  // listed twice: its first parent stays recorded
    engine::GameObject* object = engine::Engine::Current().Find(name);
    if (!object) continue;
    _highlightedObjectsTransform[name] = object;
    // The parent is recorded before the move below, as it could not be read back afterwards.
    _highlightedObjectsParentTransform[name] = object->transform().Parent();
    // Passing true keeps the object's place in the world while it changes parent. Without a blur
    // it stays where it is, but its scale and canvas layers are still changed.
    if (_blurRectTransform) object->transform().SetParent(_blurRectTransform, true);
    object->transform().SetLocalScale(engine::Vector3::One());
    for (gui::Canvas* canvas : object->GetComponentsInChildren<gui::Canvas>(true)) {
      _highlightedObjectsCanvasSortingLayer[name] = canvas->sortingLayerName;
      // The tutorial's sorting layer applies to every canvas below the object, including inactive
      // ones.
      canvas->sortingLayerName = TutorialCanvasSortingLayer;
    }
  }
}

void TutorialPresentationHandler::ResetObjects() {
  for (auto& [name, handle] : _highlightedObjectsTransform) {
    // The handle gives null if the object was destroyed during the step, and there is nothing to
    // restore then.
    engine::GameObject* object = handle.Get();
    if (!object) continue;
    engine::Transform* parent = _highlightedObjectsParentTransform[name].Get();
    object->transform().SetParent(parent, true);
    object->transform().SetLocalScale(engine::Vector3::One());
    const auto layer = _highlightedObjectsCanvasSortingLayer.find(name);
    // An object without canvases has no layer entry; its parent and scale have already been
    // restored by now.
    if (layer == _highlightedObjectsCanvasSortingLayer.end()) continue;
    for (gui::Canvas* canvas : object->GetComponentsInChildren<gui::Canvas>(true))
      canvas->sortingLayerName = layer->second;
  }
  // HighlightObjects skips names still recorded, so entries left behind would keep those objects
  // from being highlighted in a later step.
  _highlightedObjectsTransform.clear();
  _highlightedObjectsParentTransform.clear();
  _highlightedObjectsCanvasSortingLayer.clear();
}

}  // namespace tilvane::board_view
