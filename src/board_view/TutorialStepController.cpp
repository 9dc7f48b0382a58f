#include "board_view/TutorialStepController.h"

#include "platform/engine/Engine.h"

namespace tilvane::board_view {

void TutorialStepController::DestroyStep() {
  ContinueCallback = nullptr;
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace tilvane::board_view
