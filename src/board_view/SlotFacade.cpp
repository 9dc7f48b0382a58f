#include "board_view/SlotFacade.h"

#include "board/model/data/AnimationsConfig.h"
#include "board/model/data/GeneralConfig.h"
#include "board_view/BoardInputManager.h"
#include "board_view/FrameController.h"
#include "board_view/HighlightController.h"
#include "board_view/LandingSlotArrowController.h"
#include "board_view/SlotInputController.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void SlotFacade::Inject(di::Injector& in) {
  const board::AnimationsConfig* animations = nullptr;
  in.Arg(slot).Optional(_boardInputManager).Optional(_generalConfig).Optional(animations);
  frameController = gameObject().GetComponentInChildren<FrameController>(true);
  if (frameController) {
    frameController->Setup(animations);
    frameController->HideFrame();
  }
  if (auto* highlight = gameObject().GetComponent<HighlightController>()) {
    highlight->slot = slot;
    highlight->generalConfig = _generalConfig;
  }
  if (!slot) return;
  if (auto* arrow = gameObject().GetComponentInChildren<LandingSlotArrowController>(true)) arrow->Setup(*slot);
  if (auto* input = gameObject().GetComponent<SlotInputController>())
    input->Setup(*slot, _boardInputManager, _generalConfig);
}

}  // namespace tilvane::board_view
