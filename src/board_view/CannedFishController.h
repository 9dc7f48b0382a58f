// A target point of a canned-fish box's or pack's view: the bone its throw animation carries one content to. The
// view carries two, the first for the first thrown content, the second for the second.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

class CannedFishController final : public engine::Component {
 public:
  // Set by the template; the point's own transform when not set.
  engine::Transform* targetBone = nullptr;

  void SetTargetPosition(engine::Vector3 position) { (targetBone ? *targetBone : transform()).SetPosition(position); }
};

}  // namespace tilvane::board_view
