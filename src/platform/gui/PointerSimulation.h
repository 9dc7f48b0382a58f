// Presses widgets by object, for tests and the scripted driver: the pointer goes down and up at the centre of
// the object's rectangle, through the event system, so whatever is drawn on top gets it, as a finger would.
#pragma once
#include <optional>

#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::gui {

enum class ClickResult {
  Clicked,          // the press and release reached the object (or a child) and it is interactable
  NotInteractable,  // it was reached, but it (or a canvas group above it) is not interactable
  Blocked,          // something else was hit first, and got the press
  Missed,           // nothing was under the pointer
  Inactive,         // the object is not active, or has no rectangle
  NoEventSystem,
};

const char* ToString(ClickResult result);

// The centre of the object's rectangle in screen pixels, after bringing the layout up to date; none when
// the object is inactive or has no RectTransform.
std::optional<engine::Vector2> ScreenCenterOf(engine::GameObject& target);

ClickResult Click(engine::GameObject& target);
// Presses at the object's centre, moves by `screenDelta` in `steps` moves, and releases (a scroll view swipe).
ClickResult Drag(engine::GameObject& target, engine::Vector2 screenDelta, int steps = 5);

}  // namespace tilvane::gui
