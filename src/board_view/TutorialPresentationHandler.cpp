#include "board_view/TutorialPresentationHandler.h"

#include "app/services/CoroutineHandler.h"
#include "board/model/data/TutorialStep.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

void TutorialPresentationHandler::Inject(di::Injector& in) { in.Optional(_coroutineHandler); }

void TutorialPresentationHandler::HandleNextStepPresentation(const board::TutorialStep& step,
                                                             std::function<void()> onStepDone) {
  ShownSteps.push_back(&step);
  if (step.IsInteractable || !_coroutineHandler || !onStepDone) return;
  _coroutineHandler->ActionAfterDelay(StepDuration, std::move(onStepDone));
}

}  // namespace tilvane::board_view
