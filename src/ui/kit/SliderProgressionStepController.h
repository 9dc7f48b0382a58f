// A progress slider with a current and a total count that can count up, also used as a two-sided duel bar
// (the player's score against an opponent's): equal scores sit in the middle, otherwise the player's share
// shows clamped to [MinClampedValue, MaxClampedValue] so neither side ever looks empty. The texts are optional.
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Slider;
class Text;
}  // namespace tilvane::gui

namespace tilvane::ui {

class SliderProgressionStepController final : public engine::Component {
 public:
  static constexpr float MinClampedValue = 0.25f;
  static constexpr float MaxClampedValue = 0.75f;
  static constexpr float EqualValue = 0.5f;

  // Set by the template.
  gui::Slider* slider = nullptr;
  gui::Text* currentStepText = nullptr;
  gui::Text* totalStepsText = nullptr;

  void Setup(int current, int total);
  // The count tweens to targetAmount while the slider tweens to its share of the total (at most full);
  // onComplete runs when the slider's tween ends.
  void AnimateCurrentStepTo(int targetAmount, float duration, std::function<void()> onComplete, float delay = 0.0f);
  void AnimateCurrentStepTo(int targetAmount, const board::AnimationConfig& config, std::function<void()> onComplete);
  void SetupDualProgression(int playerScore, int opponentScore);
  // toDoInProgress runs at every step of the player's count.
  void AnimateDualProgression(int targetAmount, int total, float duration, std::function<void()> toDoInProgress,
                              std::function<void()> onComplete, float delay = 0.0f);

  // The duel bar's value for the player's score out of both scores.
  static float DualValue(int playerScore, int total);

  int CurrentStep() const { return _currentStep; }
  int TotalSteps() const { return _totalSteps; }

 private:
  void WriteCurrent();
  void WriteTotal();

  int _currentStep = 0;
  int _totalSteps = 0;
};

}  // namespace tilvane::ui
