// The popup animations with their sound: the entrance and the exit each start their fade and then play
// the popup sound; the button blink and the backdrop fades are the animation manager's as they are.
#pragma once
#include <functional>
#include <vector>

namespace tilvane::app {
class UiSfxManager;
}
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

class UIAnimationManager;

class UIEffectManager {
 public:
  using Callback = std::function<void()>;

  void Inject(di::Injector& in);

  void EnterPanel(gui::CanvasGroup& canvasGroup, Callback callback, bool hasLoadingSceneDelay, float delay);
  void ExitPanel(gui::CanvasGroup* canvasGroup, Callback callback, float delay);
  void BlinkButton(engine::Transform& transform, Callback callback, float delay);
  // The callback runs once per transform.
  void BlinkButtons(const std::vector<engine::Transform*>& transforms, float delay, const Callback& callback);
  void FadeInBlur(gui::Image& image);
  void FadeOutBlur(gui::Image& image, Callback callback);

 private:
  UIAnimationManager* _uiAnimationManager = nullptr;
  app::UiSfxManager* _uiSfxManager = nullptr;
};

}  // namespace tilvane::ui
