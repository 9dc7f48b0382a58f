// After the first level: story task -1, then the task list button, the do-task button of the first task and,
// once the task's objects have loaded, the choice of a variation and its confirmation. Reports steps 3 to 6.
// A missing target (the task list button, the do-task button, the variations popup's confirm button) ends it
// at once without its done flag, so it is offered again.
#pragma once
#include <cstdint>
#include <vector>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct BuildConfigs;
class CoroutineHandler;
}
namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class Button;
}

namespace tilvane::level {
class MiniGameManager;
}

namespace tilvane::meta {
class MetaGameStateManager;
class MetaSceneData;
class TaskData;
class TaskManager;
}

namespace tilvane::meta::flow::tutorials {

class Level2Tutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void Step2();
  void OnTaskListClicked();
  void ShowDoTaskButton();
  void OnDoTaskClicked();
  // Ends the run when the task finishes without its looks popup.
  void WatchTaskEnd();
  void OnVariationPopupShown();
  void ShowVariationButtons();
  void OnVariationClicked();
  void OnConfirmClicked();
  void Step(int step);
  void Abort(const char* reason);
  void Unsubscribe();

  MetaSceneData* _metaSceneData = nullptr;
  TaskManager* _metaTaskManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  app::BuildConfigs* _buildConfigs = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  TaskData* _taskData = nullptr;
  level::MiniGameManager* _miniGameManager = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;

  engine::Ref<gui::Button> _taskListButton;
  engine::Ref<gui::Button> _doTaskButton;
  engine::Ref<gui::Button> _confirmButton;
  std::vector<engine::Ref<gui::Button>> _variationButtons;
  bool _onVariationClicked = false;
  std::uint64_t _taskListClick = 0;
  std::uint64_t _doTaskClick = 0;
  std::uint64_t _confirmClick = 0;
  std::uint64_t _taskListUpdated = 0;
  std::uint64_t _loadingComplete = 0;
  std::uint64_t _variationPopupShown = 0;
};

}  // namespace tilvane::meta::flow::tutorials
