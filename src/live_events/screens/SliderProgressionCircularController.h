// The ring of a pass's map button: the fill of the button's own step (SeasonPassStepHud) by the points the
// button has shown (SeasonPassLastSubmittedHUDCollectedItems). UpdateProgressbar plays the points won since
// into the ring, step by step; the button's step never goes past the track's last step, so the points
// beyond the whole track stop there and the claimable count stays right. Main thread only.
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Image;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassFacade;

class SliderProgressionCircularController final : public engine::Component {
 public:
  BaseSeasonPassFacade* facade = nullptr;
  gui::Image* circularProgressImage = nullptr;
  board::AnimationConfig animationConfig;

  void SetupProgressBar();
  // Fills towards `targetAmount` points; nothing (and no callback) when the button shows every point already.
  void UpdateProgressbar(int targetAmount, std::function<void()> onComplete);
  void GoToNextStep(bool isLastStep);

  int CurrentStep() const { return _currentStep; }
  int CollectedItemsInCurrentStep() const { return _collectedItemsInCurrentStep; }
  int TotalItemsInCurrentStep() const { return _totalItemsInCurrentStep; }
  float Fill() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void EnsureData();
  void SetupStepData(int items);
  int StepCount() const;

  int _currentStep = 0;
  int _collectedItemsInCurrentStep = 0;
  int _totalItemsInCurrentStep = 0;
  storage::SeasonPassBaseData* _data = nullptr;
};

}  // namespace tilvane::live_events
