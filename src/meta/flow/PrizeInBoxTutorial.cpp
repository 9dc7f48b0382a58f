/*
 * Plays three hints over the game popup, each as a list of steps given to the one shared _script,
 * where a step pairs an optional action with the wait that leads to the next. The hints therefore
 * exclude each other: every start stops the script before it does anything else. The objects are
 * found by name and checked before the canvas is made, so a hint that cannot run puts up no
 * overlay. Boxes and the continue button are moved onto the overlay for a while and must be put
 * back before DestroyCanvas, since the code that returns them needs the canvas.
 */
#include "meta/flow/PrizeInBoxTutorial.h"

#include <string>
#include <utility>

#include "app/config/CharacterType.h"
#include "app/services/CoroutineHandler.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "meta/map/tasks/MetaConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {

namespace {

gui::RectTransform* Rect(engine::GameObject* object) {
  return object != nullptr ? object->GetComponent<gui::RectTransform>() : nullptr;
}

}  // namespace

void PrizeInBoxTutorial::Inject(di::Injector& in) {
  InjectCommon(in);
  in(_coroutineHandler);
}

// The three conditions read separate flags, so one hint being shown does not hold back another.
bool PrizeInBoxTutorial::HasCondition() { return !_playerPrefsManager->MonetizationEventsData->IsPrizeInBoxTutorialShown(); }

bool PrizeInBoxTutorial::HasJesterCondition() const {
  return !_playerPrefsManager->MonetizationEventsData->HasJesterTutorialShown();
}

bool PrizeInBoxTutorial::HasNewStageCondition() const {
  return !_playerPrefsManager->MonetizationEventsData->IsPrizeInBoxNewStageTutorialShown();
}

void PrizeInBoxTutorial::ShowHint(const app::LocalizationEntry& text) {
  ShowText(Text(text), text, _tutorialConfigs->prizeInBoxTutorialConfig.tutorialTextPosition, app::CharacterType::None);
}

// The boxes of an earlier run go back before the list is cleared, because PutBoxesBack works from
// that list. The callback is stored ahead of the searches that may end the run early.
void PrizeInBoxTutorial::StartTutorial(std::function<void()> onComplete) {
  _script.Stop();
  PutBoxesBack();
  _onComplete = std::move(onComplete);
  _boxes.clear();
  for (int i = 1; i <= BoxCount; ++i) {
    // Names count from 1: the first box is BoxName followed by "1", the last by "4". All of them
    // must exist and carry the box controller, or the hint ends early.
    engine::GameObject* box = FindNamed("PrizeInBoxTutorial", BoxName + std::to_string(i));
    if (box == nullptr || box->GetComponent<live_events::PrizeInBoxRewardBoxController>() == nullptr) return EndEarly();
    _boxes.emplace_back(box);
  }
  _character = engine::Ref<engine::GameObject>(FindNamed("PrizeInBoxTutorial", CharacterName));
  _grandPrize = engine::Ref<engine::GameObject>(FindNamed("PrizeInBoxTutorial", GrandPrizeName));
  if (Rect(_grandPrize.Get()) == nullptr) return EndEarly();
  TutorialCanvasController& canvas = CreateCanvas();
  // Refers to the injected configuration and not to a local copy, so the steps below may hold it
  // by reference after this function has returned.
  const meta::tutorials::PrizeInBoxTutorialConfig& config = _tutorialConfigs->prizeInBoxTutorialConfig;
  _script.Run(
      {{nullptr, TutorialStepScript::Delay(*_coroutineHandler, config.initialDelay)},
       {[this, &config] {
          TutorialCanvasController* canvas = Canvas();
          canvas->ActiveBlockOverlay();
          for (std::size_t i = 0; i < _boxes.size(); ++i) {
            engine::GameObject* box = _boxes[i].Get();
            if (box == nullptr) continue;
            if (gui::RectTransform* rect = Rect(box))
              canvas->ShowArrow(*rect, config.step1ArrowAngle, config.step1ArrowOffset, static_cast<int>(i) + 1, ArrowScale);
            canvas->MoveObjectToBlockOverlay(box->transform());
          }
          ShowHint(config.step1Text);
        },
        // Any box goes on, and its own opening runs as usual.
        [this](std::function<void()> next) -> std::function<void()> {
          // All box listeners share this one function. The first click takes it out and leaves it
          // empty, so a click on a second box finds nothing to call and the script moves on only
          // once. It is moved into a local before the call, so it stays alive even if the
          // listeners are removed while it runs.
          auto once = std::make_shared<std::function<void()>>(std::move(next));
          for (auto& handle : _boxes) {
            auto* view = handle.Get() != nullptr ? handle.Get()->GetComponent<live_events::PrizeInBoxRewardBoxController>() : nullptr;
            gui::Button* button = view != nullptr ? view->_boxButton : nullptr;
            if (button == nullptr) continue;
            const auto id = button->onClick.Add([once] {
              if (auto go = std::exchange(*once, nullptr)) go();
            });
            // Removal goes through a handle, as the button may be gone by then.
            _boxListeners.push_back([handle = engine::Ref<gui::Button>(button), id]() mutable {
              if (gui::Button* target = handle.Get()) target->onClick.Remove(id);
            });
          }
          // The wait hands back its own undoing: it takes every listener off its button and
          // empties the list, so the next run does not remove them again.
          return [this] {
            for (auto& remove : _boxListeners) remove();
            _boxListeners.clear();
          };
        }},
       {[this, &config] {
          TutorialCanvasController* canvas = Canvas();
          // The old arrows are hidden before the new one is shown, because the prize's arrow uses
          // number 1 again.
          for (int arrow = 1; arrow <= BoxCount; ++arrow) canvas->HideArrow(arrow);
          PutBoxesBack();
          // Checked again, since the prize may have gone while the boxes were waiting for a click.
          if (gui::RectTransform* prize = Rect(_grandPrize.Get()))
            canvas->ShowArrow(*prize, config.step2ArrowAngle, config.step2ArrowOffset, 1, ArrowScale);
          ShowHint(config.step2Text);
        },
        TutorialStepScript::Tap(canvas)}},
      [this] { FinishTutorial(); });
}

void PrizeInBoxTutorial::PutBoxesBack() {
  TutorialCanvasController* canvas = Canvas();
  if (canvas == nullptr) return;
  for (auto& handle : _boxes)
    if (engine::GameObject* box = handle.Get()) canvas->RemoveObjectFromBlockOverlay(box->transform());
}

// Reached when the script's last step is over, or by a direct call, hence the stop at the top. The
// boxes return while the canvas still exists, the flag is saved, and the callback runs last.
void PrizeInBoxTutorial::FinishTutorial() {
  _script.Stop();
  PutBoxesBack();
  _playerPrefsManager->MonetizationEventsData->SetIsPrizeInBoxTutorialShown(true);
  End();
  RunOnComplete();
}

void PrizeInBoxTutorial::End() {
  DestroyCanvas();
  if (engine::GameObject* collected = FindNamed("PrizeInBoxTutorial", CollectedPrizesName))
    collected->transform().SetAsLastSibling();
  EndThroughManager();
}

// Needs both a button to wait for and a rectangle to point at. It sets no flag and runs no
// callback.
void PrizeInBoxTutorial::StartJesterTutorial() {
  _script.Stop();
  engine::GameObject* target = FindNamed("PrizeInBoxTutorial", ContinueName);
  gui::Button* button = ButtonOfObject(target);
  gui::RectTransform* rect = Rect(target);
  if (button == nullptr || rect == nullptr) return EndThroughManager();
  _continueButton = engine::Ref<engine::GameObject>(target);
  const meta::tutorials::PrizeInBoxTutorialConfig& config = _tutorialConfigs->prizeInBoxTutorialConfig;
  TutorialCanvasController& canvas = CreateCanvas();
  canvas.ActiveBlockOverlay();
  canvas.ShowArrow(*rect, config.jesterArrowAngle, config.jesterArrowOffset, 1, ArrowScale);
  canvas.MoveObjectToBlockOverlay(target->transform());
  ShowHint(config.jesterText);
  _script.Run({{nullptr, TutorialStepScript::Click(*button)}}, [this] {
    // The button is looked up again, as it may have gone during the wait. It leaves the overlay
    // before End destroys the canvas, and is then hidden.
    if (engine::GameObject* target = _continueButton.Get()) {
      if (TutorialCanvasController* canvas = Canvas()) canvas->RemoveObjectFromBlockOverlay(target->transform());
      target->SetActive(false);
    }
    _continueButton.Reset();
    End();
  });
}

void PrizeInBoxTutorial::StartNewStageTutorial() {
  _script.Stop();
  // Set before the search, so a missing level object also uses up this hint.
  _playerPrefsManager->MonetizationEventsData->SetIsPrizeInBoxNewStageTutorialShown(true);
  gui::RectTransform* rect = Rect(FindNamed("PrizeInBoxTutorial", NewStageLevelName));
  if (rect == nullptr) return EndThroughManager();
  const meta::tutorials::PrizeInBoxTutorialConfig& config = _tutorialConfigs->prizeInBoxTutorialConfig;
  TutorialCanvasController& canvas = CreateCanvas();
  canvas.ActiveBlockOverlay();
  canvas.ShowArrow(*rect, config.newStageArrowAngle, config.newStageArrowOffset, 1, ArrowScale);
  ShowHint(config.newStageText);
  // Nothing was lifted onto the overlay here, so there is nothing to put back, and the row of
  // collected prizes keeps its place.
  _script.Run({{nullptr, TutorialStepScript::Tap(canvas)}}, [this] {
    DestroyCanvas();
    EndThroughManager();
  });
}

}  // namespace tilvane::meta::flow::tutorials
