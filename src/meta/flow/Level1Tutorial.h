// The intro before the very first level: the heads-up display hides, the camera jumps onto the street, the
// taxi brings the heroine, story task -2 plays, then the first level (or its mini game) starts. The scene
// change ends it; it keeps no done flag, its condition is the player's level.
#pragma once
#include "meta/flow/MapTutorial.h"

namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
class IGameStateManager;
}
namespace tilvane::level {
class MiniGameManager;
}

namespace tilvane::meta {
class CameraMotionController;
class MainCanvasController;
class TaskManager;
}

namespace tilvane::meta::flow::tutorials {

class Level1Tutorial final : public MapTutorial {
 public:
  void Inject(di::Injector& in);

  [[nodiscard]] bool HasCondition() override;
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override;

 private:
  void Step1();
  void Step2();
  void Step3();

  app::IGameStateManager* _gameStateManager = nullptr;
  TaskManager* _metaTaskManager = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  level::MiniGameManager* _miniGameManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
};

}  // namespace tilvane::meta::flow::tutorials
