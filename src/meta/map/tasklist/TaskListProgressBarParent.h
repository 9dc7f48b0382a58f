// The map's task list bar around its controller (on the same object): it has the controller make the day's
// boxes when made and set up its bar when it starts, and places a box along the bar between the bar's two
// ends by the stars it needs. The fashion game's bar places its boxes the same way.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::meta {

class TaskListProgressBarParent final : public engine::Component {
 public:
  // Set by the template.
  engine::Transform* sliderStartPosition = nullptr;
  engine::Transform* sliderEndPosition = nullptr;

  // x = start.x + (end.x - start.x) / totals * index, at the start's y; the start itself for totals of 0.
  engine::Vector2 GetRewardBoxPosition(int index, int totals) const;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace tilvane::meta
