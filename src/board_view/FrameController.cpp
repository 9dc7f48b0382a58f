#include "board_view/FrameController.h"

#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void FrameController::ShowFrame() {
  if (frame) frame->SetActive(true);
}

void FrameController::HideFrame() {
  if (frame) frame->SetActive(false);
}

bool FrameController::IsFrameShown() const { return frame && frame->ActiveSelf(); }

}  // namespace tilvane::board_view
