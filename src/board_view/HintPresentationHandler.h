// Shows the hinted move: wiggles the stack to move, makes the group glow, and frames two explosives that can be
// combined. Until its animation arrives, a hint is only remembered.
#pragma once
#include "board_view/Hint.h"

namespace tilvane::board_view {

class HintPresentationHandler {
 public:
  virtual ~HintPresentationHandler() = default;

  virtual void Apply(const Hint& hint) {
    _hint = hint;
    _isShowing = true;
  }
  // Takes the hint down at once.
  virtual void Stop() {
    _hint.Clear();
    _isShowing = false;
  }

  bool IsShowing() const { return _isShowing; }
  const Hint& CurrentHint() const { return _hint; }

 private:
  Hint _hint;
  bool _isShowing = false;
};

}  // namespace tilvane::board_view
