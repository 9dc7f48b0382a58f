// The map HUD's button of a second-generation event. A click runs OnClick (empty here) and then the click
// action; Setup shows the state's picture, puts the button at its position among its siblings when that is
// 0 or more, and shows the timer, which at most every 0.25 s shows the event's remaining time.
#pragma once
#include <functional>

#include "live_events/framework/ILiveEventHudButtons.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::gui {
class Button;
class Image;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::live_events {

class LiveEvent;

class LiveEventHudButtonController : public engine::Component, public di::IInjectable {
 public:
  static constexpr float TimerInterval = 0.25f;

  void Inject(di::Injector& in) override;

  gui::Image* spriteRenderer = nullptr;
  gui::Text* timerController = nullptr;
  gui::Button* button = nullptr;

  void Setup(LiveEvent& liveEvent, const LiveEventHudButtonData& data);
  void SetClickAction(std::function<void()> action) { _clickAction = std::move(action); }
  void Click();

 protected:
  void Awake() override;

 private:
  void Update() override;

 protected:
  virtual void OnClick() {}

 private:
  void ShowTimer();

  ui::UIEventManager* _uiEventManager = nullptr;
  LiveEvent* _liveEvent = nullptr;
  LiveEventHudButtonData _data;
  std::function<void()> _clickAction;
  double _nextTimerUpdate = 0;
};

}  // namespace tilvane::live_events
