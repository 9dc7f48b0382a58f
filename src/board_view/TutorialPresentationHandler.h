// Presents one tutorial step at a time: the step view (the step's own visual template, else the standard step
// template), the blur layer over the rest of the screen, and the step's slots and named interface objects
// raised above the blur (objects move under the blur's transform and their canvases onto the "CoreTutorial"
// sorting layer). Tearing down puts everything back: objects under their old parents with their old layers.
//
// A name that matches no scene object is skipped; a name listed twice is raised once. Without a step-view
// factory (headless runs with no interface) it only records the steps, and a step the player cannot act on
// reports itself done after StepDuration seconds, so the tutorial never waits on a view that is not there.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/presentation/BoardPresentation.h"
#include "board_view/TutorialStepController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Object.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::board {
struct TutorialStep;
struct CoreGamePrefabs;
class SlotContainer;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class CanvasGroup;
}

namespace tilvane::board_view {

class TutorialPresentationHandler : public board::ITutorialPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ITutorialPresentationHandler>;

  static constexpr float StepDuration = 2.0f;
  static constexpr const char* TutorialCanvasSortingLayer = "CoreTutorial";

  virtual ~TutorialPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The level scene's blur layer, and the transform highlighted objects are placed under. Without one, each
  // step view's own blur serves.
  void SetBlur(gui::CanvasGroup* blurCanvasGroup, engine::Transform* blurRectTransform);

  // Shows the step; its view's continue tears the step down, then runs onStepDone (when given).
  void HandleNextStepPresentation(const board::TutorialStep& step, std::function<void()> onStepDone) override;
  // Tears the shown step down; false when no step view is shown.
  bool TryDestroyLastStepPresentation() override;
  // The player tried a move the shown step does not ask for: the step points at its own move again (see
  // TutorialStepController::Remind). False when no step view is shown.
  bool RemindCurrentStep();

  TutorialStepController* CurrentStepController() const { return _currentStepController.Get(); }

  std::vector<const board::TutorialStep*> ShownSteps;
  int DestroyedSteps = 0;

 private:
  void HighlightObjects(const board::TutorialStep& step);
  void ResetObjects();
  void SetSlotsHighlighted(const board::TutorialStep& step, bool highlighted);
  void ShowBlur(bool shown);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  const board::CoreGamePrefabs* _prefabs = nullptr;
  TutorialStepController::Factory* _stepCanvasFactory = nullptr;
  gui::CanvasGroup* _blurCanvasGroup = nullptr;
  engine::Transform* _blurRectTransform = nullptr;
  bool _sceneBlur = false;

  const board::TutorialStep* _step = nullptr;
  engine::Ref<TutorialStepController> _currentStepController;
  std::map<std::string, engine::Ref<engine::GameObject>> _highlightedObjectsTransform;
  std::map<std::string, engine::Ref<engine::Transform>> _highlightedObjectsParentTransform;
  std::map<std::string, std::string> _highlightedObjectsCanvasSortingLayer;
};

}  // namespace tilvane::board_view
