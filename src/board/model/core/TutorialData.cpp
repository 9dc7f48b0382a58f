/*
 * Checks the step index against the injected level's step list; without a level there are no
 * steps.
 */
#include "board/model/core/TutorialData.h"

namespace tilvane::board {

bool TutorialData::HasNextStep() const {
  const auto steps = _levelModel ? static_cast<std::int64_t>(_levelModel->tutorialSteps.size()) : 0;
  // The current step counts too: with 3 steps, index 2 still gives true, 3 gives false.
  return CurrentTutorialStep < steps;
}

const TutorialStep* TutorialData::GetCurrentStep() const {
  if (!_levelModel || CurrentTutorialStep < 0) return nullptr;
  const auto index = static_cast<std::size_t>(CurrentTutorialStep);
  return index < _levelModel->tutorialSteps.size() ? &_levelModel->tutorialSteps[index] : nullptr;
}

void TutorialData::SetCurrentStepAsDone() {
  if (!IsInTutorial()) return;
  IsCurrentStepDone = true;
  ++CurrentTutorialStep;
}

}  // namespace tilvane::board
