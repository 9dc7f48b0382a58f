// The movements of an entity's view: a tweened move of its world position or of its local scale, with the timing of
// an authored animation record.
#pragma once
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class EntityFacade;
struct AnimationConfig;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::board_view {

class EntityTransformController final : public engine::Component {
 public:
  // The transform it moves; its own object's when not set.
  engine::Transform* _transform = nullptr;

  // Over config.Duration with config.Easing, starting after delay, or after config.Delay when delay is 0; on
  // completion the position is set exactly to destination, then callback runs (also, once, when the view goes
  // first).
  void Move(engine::Vector3 destination, const board::AnimationConfig& animationConfig,
            std::function<void()> callback = {}, float delay = 0.0f);
  void Scale(engine::Vector3 scale, const board::AnimationConfig& animationConfig, std::function<void()> callback = {},
             float delay = 0.0f);

  // The transform an entity's view moves: its controller's, else the view object's; none without a view.
  static engine::Transform* ViewTransformOf(const board::EntityFacade* facade);

  // The tweens behind both, for any transform (the stack views move the same way).
  static void MoveTransform(engine::Transform& transform, engine::Vector3 destination,
                            const board::AnimationConfig& animationConfig, std::function<void()> callback, float delay,
                            bool snapAtEnd);
  static void ScaleTransform(engine::Transform& transform, engine::Vector3 scale,
                             const board::AnimationConfig& animationConfig, std::function<void()> callback, float delay);

 private:
  engine::Transform& Target();
};

}  // namespace tilvane::board_view
