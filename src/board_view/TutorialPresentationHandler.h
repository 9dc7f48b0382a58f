// Shows the tutorial steps: their canvas, blur layer and highlights. Its presentation arrives with its feature;
// until then it records the steps it is asked to show, and a step the player cannot act on reports itself done
// after StepDuration seconds, so that the tutorial never waits on a view that is not there.
#pragma once
#include <functional>
#include <vector>

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
struct TutorialStep;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class TutorialPresentationHandler {
 public:
  static constexpr float StepDuration = 2.0f;

  virtual ~TutorialPresentationHandler() = default;
  void Inject(di::Injector& in);

  // Shows the step; onStepDone is called once the step is complete on the presentation's side.
  virtual void HandleNextStepPresentation(const board::TutorialStep& step, std::function<void()> onStepDone);
  // Removes the step on screen, if any.
  virtual void TryDestroyLastStepPresentation() { ++DestroyedSteps; }

  std::vector<const board::TutorialStep*> ShownSteps;
  int DestroyedSteps = 0;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::board_view
