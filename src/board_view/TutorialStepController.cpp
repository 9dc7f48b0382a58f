#include "board_view/TutorialStepController.h"

#include "board/model/data/TutorialStep.h"
#include "level_scene/TutorialArrowController.h"
#include "level_scene/TutorialHandController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

void TutorialStepController::Start() {
  const bool panel = Step != nullptr && !Step->IsVisual;
  const bool hand = panel && Step->HandData.HasHand;
  const bool arrow = panel && Step->HandData.HasArrow;
  if (handController != nullptr) {
    handController->gameObject().SetActive(hand);
    if (hand) handController->Setup(Step->HandData);
  }
  if (arrowController != nullptr) {
    arrowController->gameObject().SetActive(arrow);
    if (arrow) arrowController->Setup(Step->HandData);
  }
}

void TutorialStepController::DestroyStep() {
  ContinueCallback = nullptr;
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace tilvane::board_view
