/*
 * Brackets a playing task: Initialize prepares the camera and the control before the steps start,
 * and Dispose hands the clean-up to the Leave coroutine without waiting for it.
 */
#include "meta/flow/TaskState.h"

#include "analytics/NotificationManager.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/flow/LetterManager.h"
#include "meta/flow/MapAreaManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/TaskStepManager.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::meta {

void TaskState::Inject(di::Injector& in) {
  in(_taskStepManager)(_cameraMotionController)(_metaGameStateManager)(_fastForwardFactory)(_mapAreaManager)(
      _letterManager)(_notificationManager);
}

void TaskState::Initialize() {
  if (!_fastForwardController) _fastForwardController = _fastForwardFactory->Create();
  _cameraMotionController->LockCamera();
  _taskStepManager->InitializeTask();
}

void TaskState::Dispose() { _routines.Start(Leave()); }

async::Task<> TaskState::Leave() {
  _cameraMotionController->UnlockCamera();
  _mapAreaManager->CheckForAreaUpdates();
  _letterManager->CheckForInboxUpdates();
  if (_fastForwardController) {
    co_await async::Delay(FastForwardRemovalDelaySeconds);
    // The state is read again after the wait: if a new task began 0.4 seconds in, its Initialize
    // has reused this control, which must then stay.
    if (_metaGameStateManager->CurrentState() != MetaSceneState::Task) {
      if (FastForwardController* control = _fastForwardController.Get()) {
        engine::Destroy(control->gameObject());
      }
      _fastForwardController.Reset();
    }
  }
  // Reached after the wait, or at once when there was no control to remove.
  _notificationManager->ScheduleNotificationsNow();
}

}  // namespace tilvane::meta
