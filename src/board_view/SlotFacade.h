// The view object of one board cell; the cell's tile and attachment views are placed under it. Its frame,
// fade and highlight controllers arrive with the cell views.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
}
namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class SlotFacade : public engine::Component {
 public:
  // Makes the view of the given cell.
  class Factory : public di::PlaceholderFactory<SlotFacade*, board::Slot*> {};

  void Inject(di::Injector& in) { in.Arg(slot); }

  board::Slot* slot = nullptr;
};

// Makes one piece of the frame around the board's cells; the piece shows its sprite.
class BorderPieceFactory : public di::PlaceholderFactory<engine::SpriteRenderer*> {};

}  // namespace tilvane::board_view
