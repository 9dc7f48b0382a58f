/*
 * Builds fades and scale tweens from the settings in two injected configs, so Inject must run
 * before the other methods. Each Do method reads its timing when it is called and hands the tween
 * back to the caller. Callbacks pass through Then, or through an explicit test, so a caller may
 * give an empty one. No tween is stored here, so this class does not track overlapping calls on
 * one widget.
 */
#include "ui/kit/UIAnimationManager.h"

#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"

namespace tilvane::ui {
namespace {

// Runs a callback that may be empty.
tween::TweenCallback Then(UIAnimationManager::Callback callback) {
  // Calling an empty std::function throws std::bad_function_call, hence the test. The callback is
  // moved into the lambda because it must outlive the method that built the tween.
  return [callback = std::move(callback)] {
    if (callback) callback();
  };
}

}  // namespace

void UIAnimationManager::Inject(di::Injector& in) { in(_uiAnimationsConfig)(_uiConfig); }

tween::Tween UIAnimationManager::DoPopupEntranceAnimation(gui::CanvasGroup& canvasGroup, Callback callback,
                                                          bool hasLoadingSceneDelay, float delay) {
  const board::AnimationConfig& enter = _uiAnimationsConfig->PopupEnter;
  canvasGroup.alpha = 0.0f;
  // The loading delay replaces `delay` and is not added to it: with a loading duration of 0.8 and
  // a `delay` of 0.3, the fade starts after 0.8 seconds.
  const float startDelay = hasLoadingSceneDelay ? _uiAnimationsConfig->LoadingEntranceAnimation.Duration : delay;
  return gui::DOFade(canvasGroup, 1.0f, enter.Duration)
      .SetEase(enter.Easing)
      .SetDelay(startDelay)
      .OnComplete(Then(std::move(callback)));
}

tween::Tween UIAnimationManager::DoPopupExitAnimation(gui::CanvasGroup* canvasGroup, Callback callback, float delay) {
  if (canvasGroup == nullptr) {
    // Runs before this method returns and takes no account of `delay`; the caller then gets an
    // empty tween.
    if (callback) callback();
    return {};
  }
  const board::AnimationConfig& exit = _uiAnimationsConfig->PopupExit;
  return gui::DOFade(*canvasGroup, 0.0f, exit.Duration)
      .SetEase(exit.Easing)
      .SetDelay(delay)
      .OnComplete(Then(std::move(callback)));
}

tween::Tween UIAnimationManager::DoBlurFadeInAnimation(gui::Image& image) {
  return gui::DOFade(image, _uiConfig->BlurTransparency, _uiAnimationsConfig->BlurFadeAnimation.Duration);
}

tween::Tween UIAnimationManager::DoBlurFadeOutAnimation(gui::Image& image, Callback callback) {
  return gui::DOFade(image, 0.0f, _uiAnimationsConfig->BlurFadeAnimation.Duration).OnComplete(Then(std::move(callback)));
}

tween::Sequence UIAnimationManager::DoButtonAnimation(engine::Transform& transform, Callback callback) {
  const board::AnimationConfig& click = _uiAnimationsConfig->OnButtonClickAnimation;
  auto leg = [&](float scale) {
    return gui::DOScale(transform, scale, click.Duration).SetDelay(click.Delay).SetEase(click.Easing);
  };
  tween::Sequence sequence = tween::NewSequence();
  // The callback is a step after both legs, so it runs once the scale is back at 1.
  sequence.Append(leg(click.Degree)).Append(leg(1.0f)).AppendCallback(Then(std::move(callback)));
  return sequence.SetTarget(static_cast<const engine::Component*>(&transform));
}

tween::Tween UIAnimationManager::DoButtonBlinkAnimation(engine::Transform& transform, float delay, Callback callback) {
  const board::AnimationConfig& blink = _uiAnimationsConfig->ButtonBlinkAnimation;
  // The setter is used after this method has returned, so the lambdas copy a pointer and do not
  // refer to the parameter.
  engine::Transform* t = &transform;
  const engine::Vector3 punch{blink.Degree, blink.Degree, blink.Degree};
  return tween::Punch<engine::Vector3>([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); },
                                       punch, blink.Duration, 10, 1.0f)
      .SetTarget(static_cast<const engine::Component*>(&transform))
      .SetDelay(delay)
      .SetEase(blink.Easing)
      .OnComplete(Then(std::move(callback)));
}

}  // namespace tilvane::ui
