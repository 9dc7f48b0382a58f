// The full-screen loading overlay: it takes every tap below it while it is up and turns a spinner. Made
// by UIEventManager.StartLoading through one of its two factories (plain, and "MatchMake"), removed by
// FinishLoading. When it starts it waits `waitTimeOut` seconds of game time; if it is still there then,
// it asks for FinishLoading(false) (a forced overlay stays) and, unless it waited for an advert, shows the
// general waiting time-out message.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class UIEventManager;
class UIMessageManager;

class LoadingController : public engine::Component, public di::IInjectable {
 public:
  // Create(isForAd, waitTimeOut in seconds).
  class Factory : public di::PlaceholderFactory<LoadingController*, bool, float> {};

  // Degrees per second of the spinner.
  static constexpr float SpinnerSpeed = 270.0f;

  void Inject(di::Injector& in) override;

  // Set by the template; may be null.
  engine::Transform* spinner = nullptr;

  bool IsForAd() const { return _isForAd; }
  float WaitPopupTimeOut() const { return _waitPopupTimeOut; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void OnTimeOut();

  bool _isForAd = false;
  float _waitPopupTimeOut = 0.0f;
  UIEventManager* _uiEventManager = nullptr;
  UIMessageManager* _uiMessageManager = nullptr;
  tween::Tween _timeOut;
};

}  // namespace tilvane::ui
