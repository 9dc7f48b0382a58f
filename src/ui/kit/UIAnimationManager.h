// The interface kit's shared tweens, timed by UIAnimationsConfig: a popup's entrance and exit fades, the
// backdrop's fades, a button's click squeeze and its blink. Each callback runs once, when its tween
// completes; a tween whose widget is destroyed first is killed with it and its callback never runs.
#pragma once
#include <functional>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
struct UIAnimationsConfig;
struct UIConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class CanvasGroup;
class Image;
}  // namespace tilvane::gui

namespace tilvane::ui {

class UIAnimationManager {
 public:
  using Callback = std::function<void()>;

  void Inject(di::Injector& in);

  // Alpha 0 at once, then to 1 over PopupEnter after `delay` (LoadingEntranceAnimation.Duration instead when
  // `hasLoadingSceneDelay`).
  tween::Tween DoPopupEntranceAnimation(gui::CanvasGroup& canvasGroup, Callback callback, bool hasLoadingSceneDelay,
                                        float delay);
  // To alpha 0 over PopupExit after `delay`. Without a group there is nothing to fade and the callback runs
  // at once, so a close always completes.
  tween::Tween DoPopupExitAnimation(gui::CanvasGroup* canvasGroup, Callback callback, float delay);
  // To UIConfig.BlurTransparency, and to 0, over BlurFadeAnimation.Duration with the default easing.
  tween::Tween DoBlurFadeInAnimation(gui::Image& image);
  tween::Tween DoBlurFadeOutAnimation(gui::Image& image, Callback callback);
  // Scales to OnButtonClickAnimation.Degree and back to 1, each leg with its duration, delay and easing.
  tween::Sequence DoButtonAnimation(engine::Transform& transform, Callback callback);
  // A punch of the scale by ButtonBlinkAnimation.Degree, vibrato 10, elasticity 1, after `delay`.
  tween::Tween DoButtonBlinkAnimation(engine::Transform& transform, float delay, Callback callback);

 private:
  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::UIConfig* _uiConfig = nullptr;
};

}  // namespace tilvane::ui
