// An ice cream fires like a rainbow but stays on the board: its own view serves as the rainbow's glow, starting
// with "action_start" and looping "action_loop" in place, and the strike never ends it. When the ice cream's
// work is over, `PlayEndAnimation` plays its "action_end".
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class RainbowEffectController;

class IceCreamPresentationHandler : public board::IIceCreamPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IIceCreamPresentationHandler>;

  virtual ~IceCreamPresentationHandler() = default;
  // The glow on the ice cream's view, set up for the strike; none when its view has no glow.
  virtual RainbowEffectController* GetEffectController(board::Item& item);
  void PlayEndAnimation(board::Item& item) override;
};

}  // namespace tilvane::board_view
