// A task plays on the map: the camera is locked and the step player runs the part. The fast-forward control
// is made on the first task and kept while tasks follow each other; leaving unlocks the camera, lets areas
// and the inbox catch up, and removes the control a second later unless another task has begun by then.
// The delayed part of leaving ends with the scene.
#pragma once
#include "app/services/IStateEntity.h"
#include "meta/flow/FastForwardController.h"
#include "meta/flow/SceneRoutines.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"

namespace tilvane::analytics {
class NotificationManager;
}

namespace tilvane::meta {

class CameraMotionController;
class LetterManager;
class MapAreaManager;
class MetaGameStateManager;
class TaskStepManager;

class TaskState final : public app::IStateEntity {
 public:
  static constexpr double FastForwardRemovalDelaySeconds = 1.0;

  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  FastForwardController* GetFastForwardController() const { return _fastForwardController.Get(); }

 private:
  async::Task<> Leave();

  TaskStepManager* _taskStepManager = nullptr;
  CameraMotionController* _cameraMotionController = nullptr;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  FastForwardController::Factory* _fastForwardFactory = nullptr;
  MapAreaManager* _mapAreaManager = nullptr;
  LetterManager* _letterManager = nullptr;
  analytics::NotificationManager* _notificationManager = nullptr;
  engine::Ref<FastForwardController> _fastForwardController;
  SceneRoutines _routines{"TaskState"};
};

}  // namespace tilvane::meta
