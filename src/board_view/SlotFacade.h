// The view object of one board cell; the cell's tile and attachment views are placed under it. Each cell's view
// has a scope of its own (see SlotInstaller) that gives it the cell and its parts; it wires them when it is made:
// the selection frame, the highlight, the landing arrow and the touch input (when the level takes input).
#pragma once
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board {
class Slot;
struct GeneralConfig;
}  // namespace tilvane::board

namespace tilvane::board_view {

class BoardInputManager;
class FadeController;
class FrameController;
class HighlightController;
class LandingSlotArrowController;

class SlotFacade : public engine::Component {
 public:
  void Inject(di::Injector& in);

  board::Slot* slot = nullptr;
  // The parts of the view; none when its template has no such part.
  FrameController* frameController = nullptr;
  FadeController* fadeController = nullptr;
  HighlightController* highlightController = nullptr;

 private:
  LandingSlotArrowController* _landingSlotArrowController = nullptr;
  BoardInputManager* _boardInputManager = nullptr;
  board::GeneralConfig* _generalConfig = nullptr;
};

}  // namespace tilvane::board_view
