// The rope that the pre-level and level-win popups hang from their panel: the cord, its skeleton with the
// three places, and the five items, hidden until the rope's Initialize decides which hang.
#pragma once
#include "platform/engine/Math.h"

namespace tilvane::engine {
class GameObject;
}

namespace tilvane::live_events {

class RopeController;

// Builds the rope under `parent`, its top at `at`.
RopeController& BuildRope(engine::GameObject& parent, engine::Vector2 at);

}  // namespace tilvane::live_events
