// The view object of one board cell; the cell's tile and attachment views are placed under it. It wires its own
// parts when it is made for its cell: the selection frame, the landing arrow and the touch input (when the level
// takes input).
#pragma once
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
struct GeneralConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BoardInputManager;
class FrameController;

class SlotFacade : public engine::Component {
 public:
  void Inject(di::Injector& in);

  board::Slot* slot = nullptr;
  // The parts found on the view; none when its template has no such part.
  FrameController* frameController = nullptr;

 private:
  BoardInputManager* _boardInputManager = nullptr;
  board::GeneralConfig* _generalConfig = nullptr;
};

}  // namespace tilvane::board_view
