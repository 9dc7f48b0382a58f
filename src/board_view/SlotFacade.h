// The view object of one board cell; the cell's tile and attachment views are placed under it. It wires its own
// parts when it is made for its cell: the selection frame, the landing arrow and the touch input (when the level
// takes input).
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
struct GeneralConfig;
}  // namespace tilvane::board
namespace tilvane::engine {
class SpriteRenderer;
}

namespace tilvane::board_view {

class BoardInputManager;
class FrameController;

class SlotFacade : public engine::Component {
 public:
  // Makes the view of the given cell.
  class Factory : public di::PlaceholderFactory<SlotFacade*, board::Slot*> {};

  void Inject(di::Injector& in);

  board::Slot* slot = nullptr;
  // The parts found on the view; none when its template has no such part.
  FrameController* frameController = nullptr;

 private:
  BoardInputManager* _boardInputManager = nullptr;
  board::GeneralConfig* _generalConfig = nullptr;
};

// Makes one piece of the frame around the board's cells; the piece shows its sprite.
class BorderPieceFactory : public di::PlaceholderFactory<engine::SpriteRenderer*> {};

}  // namespace tilvane::board_view
