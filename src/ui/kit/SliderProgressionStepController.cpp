/*
 * Drives a step counter, as two numbers and a slider, in two modes: progress towards a total, and
 * a two-sided score where the bar shows the player's share. The Setup methods write the values at
 * once, while the Animate methods count the stored integers towards the target and move the slider
 * alongside. The completion callback comes from the slider's tween, or from a delayed call of
 * equal length when there is no slider.
 */
#include "ui/kit/SliderProgressionStepController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {
namespace {

// Tweens an int through floats, rounding at each step: on the way from 3 to 5, 3.4 stores 3 and
// 3.5 stores 4. The tween keeps the address of value, so value must outlive it; the callers pass
// members and set this as the tween's target.
tween::Tween CountTo(int& value, int target, float duration, std::function<void()> onStep) {
  int* v = &value;
  return tween::To<float>([v] { return static_cast<float>(*v); },
                          [v, onStep = std::move(onStep)](float x) {
                            *v = static_cast<int>(std::lround(x));
                            if (onStep) onStep();
                          },
                          static_cast<float>(target), duration);
}

}  // namespace

void SliderProgressionStepController::WriteCurrent() {
  if (currentStepText != nullptr) currentStepText->SetText(std::to_string(_currentStep));
}

void SliderProgressionStepController::WriteTotal() {
  if (totalStepsText != nullptr) totalStepsText->SetText(std::to_string(_totalSteps));
}

void SliderProgressionStepController::Setup(int current, int total) {
  _currentStep = current;
  _totalSteps = total;
  WriteCurrent();
  WriteTotal();
  // The casts avoid integer division: 3 of 4 gives 0.75, not 0. A zero total leaves the bar empty.
  if (slider != nullptr) slider->SetValue(total != 0 ? static_cast<float>(current) / static_cast<float>(total) : 0.0f);
}

void SliderProgressionStepController::AnimateCurrentStepTo(int targetAmount, float duration,
                                                           std::function<void()> onComplete, float delay) {
  board::AnimationConfig config;
  config.Duration = duration;
  config.Delay = delay;
  AnimateCurrentStepTo(targetAmount, config, std::move(onComplete));
}

void SliderProgressionStepController::AnimateCurrentStepTo(int targetAmount, const board::AnimationConfig& config,
                                                           std::function<void()> onComplete) {
  CountTo(_currentStep, targetAmount, config.Duration, [this] { WriteCurrent(); })
      .SetDelay(config.Delay)
      .SetEase(config.Easing)
      .SetTarget(this);
  // Only the bar is capped: a target of 6 out of 4 gives 1.5, held to 1, while the text still
  // counts up to 6. A zero total fills the bar.
  const float share = _totalSteps != 0 ? static_cast<float>(targetAmount) / static_cast<float>(_totalSteps) : 1.0f;
  const float end = std::min(share, 1.0f);
  if (slider == nullptr) {
    // Waits as long as the slider's tween would have taken, so onComplete keeps its timing.
    tween::DelayedCall(config.Delay + config.Duration, [done = std::move(onComplete)] {
      if (done) done();
    }).SetTarget(this);
    return;
  }
  gui::DOValue(*slider, end, config.Duration)
      .SetDelay(config.Delay)
      .SetEase(config.Easing)
      .OnComplete([done = std::move(onComplete)] {
        if (done) done();
      });
}

float SliderProgressionStepController::DualValue(int playerScore, int total) {
  // Compared in integers, so a tie is matched exactly: 3 of 6 gives 6 == 6. Other shares are
  // clamped, so a 10 to 0 score, a share of 1.0, is held to MaxClampedValue.
  if (playerScore * 2 == total) return EqualValue;
  if (total == 0) return EqualValue;
  return std::clamp(static_cast<float>(playerScore) / static_cast<float>(total), MinClampedValue, MaxClampedValue);
}

void SliderProgressionStepController::SetupDualProgression(int playerScore, int opponentScore) {
  _currentStep = playerScore;
  // The field holds the sum of both scores, while the text beside the bar shows the opponent's
  // alone.
  _totalSteps = playerScore + opponentScore;
  if (currentStepText != nullptr) currentStepText->SetText(std::to_string(playerScore));
  if (totalStepsText != nullptr) totalStepsText->SetText(std::to_string(opponentScore));
  if (slider != nullptr) slider->SetValue(DualValue(playerScore, playerScore + opponentScore));
}

void SliderProgressionStepController::AnimateDualProgression(int targetAmount, int total, float duration,
                                                             std::function<void()> toDoInProgress,
                                                             std::function<void()> onComplete, float delay) {
  CountTo(_currentStep, targetAmount, duration, [this, step = std::move(toDoInProgress)] {
    WriteCurrent();
    if (step) step();
  })
      .SetDelay(delay)
      .SetTarget(this);
  // Here total means both scores together, so the second number counts to what the player did not
  // take: a target of 7 out of 10 sends it to 3.
  CountTo(_totalSteps, total - targetAmount, duration, [this] { WriteTotal(); }).SetDelay(delay).SetTarget(this);
  const float end = targetAmount == total ? EqualValue : DualValue(targetAmount, total);
  if (slider == nullptr) {
    tween::DelayedCall(delay + duration, [done = std::move(onComplete)] {
      if (done) done();
    }).SetTarget(this);
    return;
  }
  gui::DOValue(*slider, end, duration).SetDelay(delay).OnComplete([done = std::move(onComplete)] {
    if (done) done();
  });
}

}  // namespace tilvane::ui
