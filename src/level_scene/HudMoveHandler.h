// Slides heads-up-display items off the screen and back. The first slide out measures where every item sits
// (its anchored x) and where it goes outside (x plus the side's offset to the right, minus it to the left);
// those positions hold until RefillXs measures again, so items must stand inside when first measured. Each
// item keeps the position of its index even when an earlier item has been destroyed; destroyed items are
// skipped. `onComplete` runs once, when the first tween ends; with nothing to move it never runs. An ease of
// Unset uses the configured one. The slide back uses the slide-out timing. One object per user; main thread.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace tilvane::app {
struct UIAnimationsConfig;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::level {

class HudMoveHandler {
 public:
  using Items = std::vector<engine::Ref<gui::RectTransform>>;

  HudMoveHandler() = default;
  explicit HudMoveHandler(app::UIAnimationsConfig& config) : _uiAnimationsConfig(&config) {}
  void Inject(di::Injector& in);

  void MoveOutObjects(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                      float leftSideOffset, std::function<void()> onComplete = {}, tween::Ease ease = tween::Ease::Unset);
  // Back to the measured inside positions; the offsets are not read (the positions were measured already).
  void MoveInObjects(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                     float leftSideOffset, std::function<void()> onComplete = {}, tween::Ease ease = tween::Ease::Unset);
  // Measures again, from where the items stand now.
  void RefillXs(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                float leftSideOffset);

  bool AreXsFilled() const { return _areXsFilled; }

 private:
  void FillXs(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset, float leftSideOffset);
  void Slide(const Items& rightSideObjects, const Items& leftSideObjects, const std::vector<float>& rightXs,
             const std::vector<float>& leftXs, std::function<void()> onComplete, tween::Ease ease);

  app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  std::vector<float> _rightOutsideXs;
  std::vector<float> _leftOutsideXs;
  std::vector<float> _rightInsideXs;
  std::vector<float> _leftInsideXs;
  bool _areXsFilled = false;
};

}  // namespace tilvane::level
