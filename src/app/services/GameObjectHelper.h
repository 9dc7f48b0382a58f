// Scene-object helpers.
#pragma once

namespace tilvane::engine {
class Transform;
}

namespace tilvane::app {

class GameObjectHelper {
 public:
  // Destroys every child object of `parent` (the engine removes them at the end of the frame).
  static void DestroyAllChildren(engine::Transform& parent);
};

}  // namespace tilvane::app
