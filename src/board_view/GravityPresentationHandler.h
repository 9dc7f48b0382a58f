// Presents what gravity adds around a fall: the portal animation when a falling piece passes from an entrance
// portal to its exit. It keeps no state.
#pragma once
#include "board/presentation/BoardPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class GravityPresentationHandler : public board::IGravityPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IGravityPresentationHandler>;

  virtual ~GravityPresentationHandler() = default;

  // "action" once on track 0 on the origin's entrance portal view, then on the destination's exit portal view; a
  // missing attachment or view is skipped.
  void ShowPortalAnimation(board::Slot& origin, board::Slot& destination) override;
};

}  // namespace tilvane::board_view
