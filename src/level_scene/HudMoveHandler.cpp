/*
 * Keeps lists of x positions parallel to the item lists and tweens each item to the entry of its
 * index. A slide out fills the lists when needed and goes to the outside positions; a slide in
 * only reads the inside ones, so before any measurement it moves nothing. Callers must pass the
 * items in the same order each time, since the index alone links an item to its position.
 */
#include "level_scene/HudMoveHandler.h"

#include <memory>

#include "app/config/UIAnimationsConfig.h"
#include "platform/di/Injector.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::level {

void HudMoveHandler::Inject(di::Injector& in) { in(_uiAnimationsConfig); }

void HudMoveHandler::FillXs(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                            float leftSideOffset) {
  // Without this check a second slide out would take outside positions for inside ones: an item at
  // 100 with offset 300 goes to 400, and measured there it would go on to 700. Offsets passed
  // later are ignored for the same reason.
  if (_areXsFilled) return;
  _areXsFilled = true;
  _rightOutsideXs.clear();
  _leftOutsideXs.clear();
  _rightInsideXs.clear();
  _leftInsideXs.clear();
  // A destroyed item still takes its index, so the items after it keep theirs.
  for (const auto& item : rightSideObjects) {
    const float x = item ? item->anchoredPosition.x : 0.0f;
    _rightInsideXs.push_back(x);
    _rightOutsideXs.push_back(x + rightSideOffset);
  }
  for (const auto& item : leftSideObjects) {
    const float x = item ? item->anchoredPosition.x : 0.0f;
    _leftInsideXs.push_back(x);
    _leftOutsideXs.push_back(x - leftSideOffset);
  }
}

void HudMoveHandler::RefillXs(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                              float leftSideOffset) {
  _areXsFilled = false;
  FillXs(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset);
}

void HudMoveHandler::MoveOutObjects(const Items& rightSideObjects, const Items& leftSideObjects, float rightSideOffset,
                                    float leftSideOffset, std::function<void()> onComplete, tween::Ease ease) {
  FillXs(rightSideObjects, leftSideObjects, rightSideOffset, leftSideOffset);
  Slide(rightSideObjects, leftSideObjects, _rightOutsideXs, _leftOutsideXs, std::move(onComplete), ease);
}

void HudMoveHandler::MoveInObjects(const Items& rightSideObjects, const Items& leftSideObjects, float, float,
                                   std::function<void()> onComplete, tween::Ease ease) {
  Slide(rightSideObjects, leftSideObjects, _rightInsideXs, _leftInsideXs, std::move(onComplete), ease);
}

void HudMoveHandler::Slide(const Items& rightSideObjects, const Items& leftSideObjects,
                           const std::vector<float>& rightXs, const std::vector<float>& leftXs,
                           std::function<void()> onComplete, tween::Ease ease) {
  const board::AnimationConfig& timing = _uiAnimationsConfig->MetaHUDMoveOutAnimation;
  const tween::Ease shownEase = ease == tween::Ease::Unset ? timing.Easing : ease;
  // Shared by every tween of this slide: the first to end runs the callback, the rest find it spent.
  auto pending = std::make_shared<std::function<void()>>(std::move(onComplete));
  auto slide = [&](const Items& items, const std::vector<float>& xs) {
    // Items past the measured ones have no position to go to.
    for (std::size_t i = 0; i < items.size() && i < xs.size(); ++i) {
      // Checked again here because an item may have been destroyed since it was measured.
      gui::RectTransform* rect = items[i].Get();
      if (rect == nullptr) continue;
      gui::DOAnchorPos(*rect, {xs[i], rect->anchoredPosition.y}, timing.Duration)
          .SetEase(shownEase)
          .OnComplete([pending] {
            // Also stops here when the caller gave no callback.
            if (!*pending) return;
            // The callback is moved out and the shared slot emptied before the call, so the slot
            // is already spent whatever the callback does. The explicit null is needed because a
            // moved-from std::function is not guaranteed to be empty.
            auto callback = std::move(*pending);
            *pending = nullptr;
            callback();
          });
    }
  };
  slide(rightSideObjects, rightXs);
  slide(leftSideObjects, leftXs);
}

}  // namespace tilvane::level
