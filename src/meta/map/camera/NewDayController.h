// The tear-off calendar that turns to a new story day: yesterday's and today's numbers, both calendar sheets
// playing their "animation" once; when the front sheet's animation completes the caller goes on, and the
// calendar goes 0.3 s later. Made by its factory, it runs by itself.
#pragma once
#include <functional>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::meta {

class NewDayController final : public engine::Component {
 public:
  using Action = std::function<void()>;
  class Factory : public di::PlaceholderFactory<NewDayController*, Action, int> {};
  static constexpr const char* CalendarAnimation = "animation";
  static constexpr float RemovalDelaySeconds = 0.3f;

  void Inject(di::Injector& in);

  anim::SkeletonAnimation* frontCalendarSpine = nullptr;
  anim::SkeletonAnimation* backCalendarSpine = nullptr;
  gui::Text* oldDayText = nullptr;
  gui::Text* newDayText = nullptr;

  void Start() override;

 private:
  void Finish();

  Action _onComplete;
  int _newDayNumber = 0;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  bool _finished = false;
};

}  // namespace tilvane::meta
