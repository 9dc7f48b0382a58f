/*
 * Shows one step of a points track as a ring and plays newly won points into it. SetupProgressBar
 * snaps the ring to the stored step and shown points; it has to run before UpdateProgressbar,
 * which takes the step and its size from the fields. When a fill ends, the shown points are
 * written back and, if the step is full, GoToNextStep sets up the next one and calls
 * UpdateProgressbar again, so a large gain plays as a chain of fills.
 */
#include "live_events/screens/SliderProgressionCircularController.h"

#include <algorithm>

#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/season_pass/BaseSeasonPassManager.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/TweenManager.h"
#include "storage/SeasonPassBaseData.h"

namespace tilvane::live_events {

void SliderProgressionCircularController::Start() {
  EnsureData();
  SetupProgressBar();
}

// The fill tween has this object as its target, so killing by target keeps its completion, which
// uses `this`, from running later.
void SliderProgressionCircularController::OnDestroy() { tween::TweenManager::Instance().KillTarget(this); }

void SliderProgressionCircularController::EnsureData() {
  if (!_data) _data = &facade->GetData();
}

float SliderProgressionCircularController::Fill() const {
  return circularProgressImage ? circularProgressImage->fillAmount : 0.0f;
}

int SliderProgressionCircularController::StepCount() const {
  const app::SeasonPassStepList* list = facade->GetManager().GetProgressionList();
  return list ? static_cast<int>(list->stepsToReceiveReward.size()) : 0;
}

void SliderProgressionCircularController::SetupStepData(int items) {
  BaseSeasonPassManager& manager = facade->GetManager();
  // Without a step list the count is 0 and `last` becomes 0 instead of -1, which keeps the clamp's
  // bounds in order.
  const int last = std::max(StepCount() - 1, 0);
  _currentStep = std::clamp(_data->SeasonPassStepHud(), 0, last);
  _collectedItemsInCurrentStep = manager.GetCollectedItemsInStep(items, _currentStep);
  _totalItemsInCurrentStep = manager.GetStepSize(_currentStep);
}

void SliderProgressionCircularController::SetupProgressBar() {
  EnsureData();
  float fill = 0.0f;
  // Before the event is active the ring is empty and the step fields keep their values.
  if (!facade->GetManager().IsEventPreActive()) {
    SetupStepData(_data->SeasonPassLastSubmittedHUDCollectedItems());
    fill = _totalItemsInCurrentStep > 0
               ? static_cast<float>(_collectedItemsInCurrentStep) / static_cast<float>(_totalItemsInCurrentStep)
               : 1.0f;
  }
  if (circularProgressImage) circularProgressImage->fillAmount = std::min(fill, 1.0f);
}

void SliderProgressionCircularController::UpdateProgressbar(int targetAmount, std::function<void()> onComplete) {
  EnsureData();
  if (_data->SeasonPassLastSubmittedHUDCollectedItems() >= _data->SeasonPassCollectedItems()) return;
  BaseSeasonPassManager& manager = facade->GetManager();
  const int inStep = manager.GetCollectedItemsInStep(targetAmount, _currentStep);
  const float end = _totalItemsInCurrentStep > 0
                        ? std::min(static_cast<float>(inStep) / static_cast<float>(_totalItemsInCurrentStep), 1.0f)
                        : 1.0f;
  // Say the step is full at 10 points. With 8 collected, the shown points take the last submitted
  // count and the chain stops; with 14, they become 10 and the next step plays the other 4.
  auto finished = [this, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    BaseSeasonPassManager& pass = facade->GetManager();
    if (_data->SeasonPassCollectedItems() < pass.GetAggregatedCollectedItemsInStep(_currentStep)) {
      _data->SetSeasonPassLastSubmittedHUDCollectedItems(_data->SeasonPassLastSubmittedCollectedItems());
      return;
    }
    _data->SetSeasonPassLastSubmittedHUDCollectedItems(pass.GetAggregatedCollectedItemsInStep(_currentStep));
    GoToNextStep(_currentStep >= StepCount() - 1);
  };
  if (!circularProgressImage) {
    finished();
    return;
  }
  gui::DOFillAmount(*circularProgressImage, end, animationConfig.Duration)
      .SetDelay(animationConfig.Delay)
      .SetEase(animationConfig.Easing)
      .SetTarget(this)
      .OnComplete(std::move(finished));
}

void SliderProgressionCircularController::GoToNextStep(bool isLastStep) {
  if (isLastStep) return;
  EnsureData();
  // The stored step has to move before SetupProgressBar, which reads it back to find the new
  // step's size.
  _data->SetGetNumberOfClaimableRewards(_data->GetNumberOfClaimableRewards() + 1);
  _data->SetSeasonPassStepHud(_data->SeasonPassStepHud() + 1);
  SetupProgressBar();
  BaseSeasonPassManager& manager = facade->GetManager();
  manager.CheckUncollectedRewardsNumber();
  UpdateProgressbar(_data->SeasonPassCollectedItems(), [&manager] { manager.CheckUncollectedRewardsNumber(); });
}

}  // namespace tilvane::live_events
