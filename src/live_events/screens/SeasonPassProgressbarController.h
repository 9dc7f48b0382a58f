// The bar of a pass popup's current step: the step's number and how much of it the submitted points fill.
// CheckProgress plays the points collected since into the bar: a filled step passes (the lock moves on and
// the pass goes to the next step), then the next step fills, until the collected points are all submitted;
// the last step, once filled, only takes the lock away. The popup's blocker is on during every animation.
// A tap opens the pass's info page (after the tutorial's one-shot action). Main thread only.
#pragma once
#include <functional>

#include "board/model/data/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class SliderProgressionStepController;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class BaseSeasonPassPopupController;
class SeasonPassPopupItemsController;

class SeasonPassProgressbarController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  BaseSeasonPassPopupController* popupController = nullptr;
  SeasonPassPopupItemsController* popupItemsController = nullptr;
  gui::Button* button = nullptr;
  ui::SliderProgressionStepController* sliderProgressionStepController = nullptr;
  gui::Text* stepText = nullptr;
  board::AnimationConfig fillAnimation;

  // Sets the bar up from the submitted points (the popup's first frame).
  void Setup();
  void CheckProgress();
  void UpdateUI();
  void SetOnClickAction(std::function<void()> action) { _onClickAction = std::move(action); }
  // As a click on the bar: the click action once, then the pass's info page.
  void OnButtonClick() { OnClick(); }

  int CurrentStep() const { return _currentStep; }
  int CollectedItemsInCurrentStep() const { return _collectedItemsInCurrentStep; }
  int TotalItemsInCurrentStep() const { return _totalItemsInCurrentStep; }

 protected:
  void Start() override;

 private:
  void SetupStepData(int points);
  void SetupUI();
  void OnClick();

  ui::UIEventManager* _uiEventManager = nullptr;
  int _currentStep = 0;
  int _collectedItemsInCurrentStep = 0;
  int _totalItemsInCurrentStep = 0;
  std::function<void()> _onClickAction;
  bool _wired = false;
};

}  // namespace tilvane::live_events
