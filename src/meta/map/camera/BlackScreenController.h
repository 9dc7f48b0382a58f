// The black screen a task step fades in and out: black over the entrance animation's duration (or at once),
// `onDark` while black (the step changes the map behind it), a hold of `duration` seconds, then a fade out
// over the same duration. `onComplete` runs exactly once: as the fade out begins with `skipFadeOut`, when
// it ends without; then the screen destroys itself. Made by its factory, it runs by itself.
#pragma once
#include <functional>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class CoroutineHandler;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class CanvasGroup;
class Text;
}  // namespace tilvane::gui

namespace tilvane::meta {

class BlackScreenController final : public engine::Component {
 public:
  using Action = std::function<void()>;
  class Factory
      : public di::PlaceholderFactory<BlackScreenController*, float, std::string, bool, bool, Action, Action> {};

  void Inject(di::Injector& in);

  gui::CanvasGroup* canvasGroup = nullptr;
  gui::Text* text = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnDark();

  float _duration = 0.0f;
  std::string _title;
  bool _skipFadeIn = false;
  bool _skipFadeOut = false;
  Action _onDark;
  Action _onComplete;
  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  tween::Tween _fade;
};

}  // namespace tilvane::meta
