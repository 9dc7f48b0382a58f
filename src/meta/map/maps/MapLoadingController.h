// The loading screen behind which one map's ground is replaced by another: it rotates the map-loading
// hints while it stands, waits `beforeActionDelay`, runs the loading action, lets three frames pass, plays
// "Map Loading End" on its transition animation, waits `afterActionDelay`, then removes itself and runs the
// completion action. Made by its factory with the two actions, it runs by itself.
#pragma once
#include <functional>

#include "platform/async/Task.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class ClipPlayer;
}
namespace tilvane::app {
struct SplashHintConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::meta {

class MapLoadingController final : public engine::Component {
 public:
  using Action = std::function<void()>;
  class Factory : public di::PlaceholderFactory<MapLoadingController*, Action, Action> {};
  static constexpr const char* EndClip = "Map Loading End";
  static constexpr int FramesAfterAction = 3;

  void Inject(di::Injector& in);

  gui::Text* hintText = nullptr;
  float beforeActionDelay = 0.3f;
  float afterActionDelay = 0.5f;
  const app::SplashHintConfig* splashHintConfig = nullptr;
  anim::ClipPlayer* transitionAnimation = nullptr;
  bool showHint = true;

  void Start() override;

 private:
  async::Task<> Hints();
  async::Task<> Run();
  void ShowRandomHint();

  Action _loadingAction;
  Action _onComplete;
  async::Task<> _hints;
  async::Task<> _run;
};

}  // namespace tilvane::meta
