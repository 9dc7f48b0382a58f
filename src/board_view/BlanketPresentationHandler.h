// Presents a blanket coming off: each piece plays its removal on its own skeletal view, after what it plays.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
}

namespace tilvane::board_view {

class BlanketPresentationHandler : public board::IBlanketPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IBlanketPresentationHandler>;

  virtual ~BlanketPresentationHandler() = default;
  void PlayDestructionAnimation(board::Item& piece) override;
};

}  // namespace tilvane::board_view
