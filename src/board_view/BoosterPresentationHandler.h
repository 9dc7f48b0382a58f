// Shows the hammer and the sledgehammer striking a slot. `onHit` runs once, at the moment of the strike; until
// the effect views play, the strike lands at once.
#pragma once
#include <functional>

namespace tilvane::board {
class Slot;
}

namespace tilvane::board_view {

class BoosterPresentationHandler {
 public:
  virtual ~BoosterPresentationHandler() = default;

  virtual void ApplyHammer(board::Slot& slot, std::function<void()> onHit) {
    (void)slot;
    if (onHit) onHit();
  }
  virtual void ApplySledgehammer(board::Slot& slot, std::function<void()> onHit) {
    (void)slot;
    if (onHit) onHit();
  }
};

}  // namespace tilvane::board_view
