// Presents a blanket coming off: each piece plays its removal on its own skeletal view, after what it plays.
#pragma once

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class BlanketPresentationHandler {
 public:
  virtual ~BlanketPresentationHandler() = default;
  virtual void PlayDestructionAnimation(board::Item& piece);
};

}  // namespace tilvane::board_view
