// Points once at the task list's do-task button of the configured task. A tap on any button of the scene ends
// it (step 11); closing the task list ends it and arms the play-button tutorial.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::meta {
class MetaSceneData;
class TaskData;
}

namespace tilvane::meta::flow::tutorials {

class DoTaskButtonTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void ShowArrow();
  void End();

  TaskData* _taskData = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  std::vector<std::pair<engine::Ref<gui::Button>, std::uint64_t>> _listened;
  std::uint64_t _taskListClose = 0;
  bool _running = false;
};

}  // namespace tilvane::meta::flow::tutorials
