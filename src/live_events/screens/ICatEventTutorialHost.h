// What the cat event's screen asks of the scene that shows it about the cat's tutorial: whether it is due, and
// starting it with the screen's cat graphic and flower counter (`onComplete` runs when the tutorial ends,
// also when it ends early). The map scene binds one; without it the screen shows no tutorial. Main thread only.
#pragma once
#include <functional>

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::live_events {

class ICatEventTutorialHost {
 public:
  virtual ~ICatEventTutorialHost() = default;
  virtual bool HasCatEventTutorial() = 0;
  virtual void StartCatEventTutorial(anim::SkeletonAnimation& spine, gui::RectTransform& flowers,
                                     std::function<void()> onComplete) = 0;
};

}  // namespace tilvane::live_events
