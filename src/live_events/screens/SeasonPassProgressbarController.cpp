/*
 * Turns the saved counts into the bar's numbers (step, points inside it, size of the step) and
 * plays newer points into them. Setup starts from the submitted points, so the bar stands where
 * the last play ended. CheckProgress then takes one move at a time, a pass or a fill, and calls
 * itself again from that move's callback until nothing is left. It counts on the step data Setup
 * left behind, so Setup has to run first.
 */
#include "live_events/screens/SeasonPassProgressbarController.h"

#include <string>
#include <utility>

#include "app/config/SeasonPassBaseConfigs.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/SliderProgressionStepController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

void SeasonPassProgressbarController::Inject(di::Injector& in) { in.Optional(_uiEventManager); }

void SeasonPassProgressbarController::Start() {
  // The flag keeps a second Start from adding the listener again.
  if (_wired || !_uiEventManager) return;
  _wired = true;
  _uiEventManager->SetButtonListener(button, [this] { OnClick(); });
}

void SeasonPassProgressbarController::Setup() {
  if (!popupController) return;
  SetupStepData(popupController->GetData().SeasonPassLastSubmittedCollectedItems());
  SetupUI();
}

void SeasonPassProgressbarController::UpdateUI() { Setup(); }

void SeasonPassProgressbarController::SetupStepData(int points) {
  BaseSeasonPassManager& pass = popupController->GetManager();
  _currentStep = popupController->GetData().SeasonPassStep();
  _collectedItemsInCurrentStep = pass.GetCollectedItemsInStep(points, _currentStep);
  const auto* list = pass.GetProgressionList();
  // The conditional yields a temporary vector which the reference keeps alive to the end of the
  // method; without a list it is empty.
  const auto& steps = list ? list->stepsToReceiveReward : std::vector<int>{};
  // With sizes {5, 8, 10}, step 1 gives 8, while step 7 is outside the list and takes the last
  // size, 10.
  if (steps.empty())
    _totalItemsInCurrentStep = 0;
  else if (_currentStep >= 0 && _currentStep < static_cast<int>(steps.size()))
    _totalItemsInCurrentStep = steps[static_cast<std::size_t>(_currentStep)];
  else
    _totalItemsInCurrentStep = steps.back();
}

void SeasonPassProgressbarController::SetupUI() {
  // The step counts from 0 and the label from 1: of 20 steps, step 4 reads "5" and step 25 reads
  // "20". With a step count of 0 the cap does not apply.
  const int stepCount = popupController ? popupController->GetManager().GetStepCount() : 0;
  // A saved step past the track shows the last step.
  const int shown = stepCount > 0 && _currentStep >= stepCount ? stepCount : _currentStep + 1;
  if (stepText) stepText->SetText(std::to_string(shown));
  if (sliderProgressionStepController)
    sliderProgressionStepController->Setup(_collectedItemsInCurrentStep, _totalItemsInCurrentStep);
}

void SeasonPassProgressbarController::CheckProgress() {
  if (!popupController) return;
  BaseSeasonPassPopupController& popup = *popupController;
  BaseSeasonPassManager& pass = popup.GetManager();
  storage::SeasonPassBaseData& data = popup.GetData();
  const int submitted = data.SeasonPassLastSubmittedCollectedItems();
  const int step = data.SeasonPassStep();
  if (submitted >= pass.GetAggregatedCollectedItemsInStep(step)) {
    if (step >= pass.GetStepCount() - 1) {
      // The last step is filled: only the lock goes; the step stays where it is.
      data.SetIsAllSeasonPassItemsCollected(true);
      popup.SetBlocker(true);
      auto end = [&popup] { popup.SetBlocker(false); };
      if (popupItemsController)
        popupItemsController->DestroyLock(end);
      else
        end();
      return;
    }
    popup.SetBlocker(true);
    // The pass moves before Setup, which reads the step again; the next CheckProgress then
    // compares against the new step.
    auto passed = [this, &popup, &pass] {
      popup.SetBlocker(false);
      pass.GoToNextStep();
      Setup();
      CheckProgress();
    };
    if (popupItemsController)
      popupItemsController->GoToNextStep(passed);
    else
      passed();
    return;
  }
  if (data.SeasonPassCollectedItems() <= submitted) return;
  const int target = pass.GetCollectedItemsInStep(data.SeasonPassCollectedItems(), _currentStep);
  // Saved counts that disagree with the track (submitted points below the earlier steps) leave nothing to
  // play; stopping here keeps the bar from looping.
  if (target <= _collectedItemsInCurrentStep) return;
  popup.SetBlocker(true);
  auto filled = [this, &popup, &pass, target] {
    // Submits just the difference, so a bar at 3 with a target of 7 adds 4. The subtraction needs
    // the old value, so it comes before the assignment below.
    pass.IncreaseSubmittedCollectedItems(target - _collectedItemsInCurrentStep);
    _collectedItemsInCurrentStep = target;
    popup.SetBlocker(false);
    CheckProgress();
  };
  if (sliderProgressionStepController)
    sliderProgressionStepController->AnimateCurrentStepTo(target, fillAnimation, filled);
  else
    filled();
}

void SeasonPassProgressbarController::OnClick() {
  // The action is moved out and the member cleared before the call, so it runs once and may itself
  // set a new action for the next tap.
  if (auto action = std::move(_onClickAction)) {
    _onClickAction = nullptr;
    action();
  }
  if (popupController) popupController->OpenInfoPage();
}

}  // namespace tilvane::live_events
