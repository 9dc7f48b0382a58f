/*
 * Plays a black screen as a chain of tween callbacks: Awake sets the title and the starting alpha,
 * Start fades in, and OnDark runs the map-changing callback and schedules the hold and the fade
 * out. The tween callbacks hold an engine::Ref to the screen and check it first, so a screen
 * destroyed midway ends the chain. Without a canvas group the same chain runs on delayed calls,
 * with nothing to fade.
 */
#include "meta/map/camera/BlackScreenController.h"

#include "app/config/UIAnimationsConfig.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::meta {

void BlackScreenController::Inject(di::Injector& in) {
  in.Arg(_duration).Arg(_title).Arg(_skipFadeIn).Arg(_skipFadeOut).Arg(_onDark).Arg(_onComplete);
  in.Optional(_uiAnimationsConfig).Optional(_coroutineHandler);
}

void BlackScreenController::Awake() {
  if (text) {
    if (_coroutineHandler) {
      app::Utils::SetRTLMPText(*_coroutineHandler, *text, _title);
    } else {
      text->SetText(_title);
    }
  }
  if (canvasGroup) canvasGroup->alpha = _skipFadeIn ? 1.0f : 0.0f;
}

void BlackScreenController::Start() {
  if (_skipFadeIn || !canvasGroup) {
    OnDark();
    return;
  }
  const board::AnimationConfig entrance =
      _uiAnimationsConfig ? _uiAnimationsConfig->blackScreenEntranceAnimation : board::AnimationConfig{};
  _fade = gui::DOFade(*canvasGroup, 1.0f, entrance.Duration).SetTarget(this);
  if (entrance.Easing != tween::Ease::Unset) _fade.SetEase(entrance.Easing);
  engine::Ref<BlackScreenController> self(this);
  _fade.OnComplete([self] { if (self) self->OnDark(); });
}

void BlackScreenController::OnDark() {
  if (_onDark) _onDark();
  const float duration = _uiAnimationsConfig ? _uiAnimationsConfig->blackScreenEntranceAnimation.Duration : 0.0f;
  engine::Ref<BlackScreenController> self(this);
  auto finish = [self] {
    if (!self) return;
    // Taken before the destroy, so a callback that outlives the screen still runs once.
    Action done = self->_skipFadeOut ? Action{} : std::move(self->_onComplete);
    engine::Destroy(self->gameObject());
    if (done) done();
  };
  auto beginFadeOut = [self] {
    if (!self || !self->_skipFadeOut) return;
    Action done = std::move(self->_onComplete);
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly before the callback runs.
    self->_onComplete = nullptr;
    if (done) done();
  };
  if (canvasGroup) {
    _fade = gui::DOFade(*canvasGroup, 0.0f, duration).SetDelay(_duration).SetTarget(this).OnStart(beginFadeOut)
                .OnComplete(finish);
  } else {
    // With a hold of 2 and a duration of 0.5, beginFadeOut runs at 2 seconds and finish at 2.5.
    // The inner call is not stored in _fade, so the Kill in OnDestroy does not reach it; the check
    // in finish covers that case.
    _fade = tween::DelayedCall(_duration, [beginFadeOut, finish, duration] {
      beginFadeOut();
      tween::DelayedCall(duration, finish);
    });
  }
}

void BlackScreenController::OnDestroy() { _fade.Kill(); }

}  // namespace tilvane::meta
