// The balloon's view part that draws a string from the balloon towards each neighbour it is tied to, on the
// balloon's skeleton. The balloon's strategy hands it the sides the balloons mechanic names.
#pragma once
#include <span>

#include "board/model/data/Side.h"
#include "board/model/entities/IBalloonController.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}

namespace tilvane::board_view {

class BalloonController final : public engine::Component, public board::IBalloonController {
 public:
  // Set by the template; the view's skeleton when not set. A view without one draws no string.
  anim::SkeletonAnimation* skeletonAnimation = nullptr;

  // Each side's string plays once on its own track (Right 1, Top 2, Left 3, Bottom 4), all together; a side
  // without a string throws std::out_of_range, the sides before it having been played.
  void SetupLines(std::span<const board::Side> sides) override;
};

}  // namespace tilvane::board_view
