// Points at the task-list button when the map asks for it (the scene's ShouldShowTaskListButtonTutorial):
// after a short wait the button stands above the blur with an arrow and a text, and its click (which opens the
// list as usual) reports step 36 and ends the tutorial, clearing the scene flag. Without the button it ends at
// once with the flag kept, so the map is never held.
#pragma once
#include <cstdint>

#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
}
namespace tilvane::meta {
class MetaSceneData;
}

namespace tilvane::meta::flow::tutorials {

class TaskListButtonTutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  // The manager starts it on the scene's flag; it has no condition of its own.
  [[nodiscard]] bool HasCondition() override { return false; }
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void ShowButton();
  void OnButtonClicked();
  void End();

  MetaSceneData* _metaSceneData = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
  engine::Ref<gui::Button> _button;
  engine::Ref<engine::Transform> _lifted;
  std::uint64_t _click = 0;
  std::uint64_t _run = 0;
};

}  // namespace tilvane::meta::flow::tutorials
