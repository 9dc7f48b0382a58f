/*
 * Wires the parts of a cell's view as soon as injection has filled the pointers. The frame and the
 * highlight are prepared even without a cell, while the landing arrow and the touch input are set
 * up only when there is one.
 */
#include "board_view/SlotFacade.h"

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/GeneralConfig.h"
#include "board/model/entities/Slot.h"
#include "board_view/BoardInputManager.h"
#include "board_view/FadeController.h"
#include "board_view/FrameController.h"
#include "board_view/HighlightController.h"
#include "board_view/LandingSlotArrowController.h"
#include "board_view/SlotInputController.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void SlotFacade::Inject(di::Injector& in) {
  const board::AnimationsConfig* animations = nullptr;
  in.Optional(slot)
      .Optional(frameController)
      .Optional(fadeController)
      .Optional(highlightController)
      .Optional(_landingSlotArrowController)
      .Optional(_boardInputManager)
      .Optional(_generalConfig)
      .Optional(animations);
  if (frameController) {
    // The animations configuration is optional, so null can be passed here.
    frameController->Setup(animations);
    frameController->HideFrame();
  }
  if (highlightController) {
    highlightController->slot = slot;
    highlightController->generalConfig = _generalConfig;
  }
  if (!slot) return;
  if (_landingSlotArrowController) _landingSlotArrowController->Setup(*slot);
  // Looked up on the view object itself instead of being injected; the manager and configuration
  // passed on may be null.
  if (auto* input = gameObject().GetComponent<SlotInputController>())
    input->Setup(*slot, _boardInputManager, _generalConfig);
}

}  // namespace tilvane::board_view
