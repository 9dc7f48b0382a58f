#include "meta/remote_tasks/RemoteTaskActionHandler.h"

#include "meta/map/tasks/TaskManager.h"
#include "meta/remote_tasks/RemoteTaskManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void RemoteTaskActionHandler::Inject(di::Injector& in) { in(_remoteTaskManager)(_taskManager); }

bool RemoteTaskActionHandler::ShouldRun() {
  return _remoteTaskManager->IsActive() && _remoteTaskManager->ShouldShowTask() && _remoteTaskManager->IsContentReady() &&
         _remoteTaskManager->GetTaskModel();
}

void RemoteTaskActionHandler::OnRun() {
  _playing = _remoteTaskManager->GetTaskModel();
  if (_playing) {
    // The manager may drop its copy (the placement ends) while the task still plays.
    _taskManager->DoTask(*_playing, true, [this] { _playing.reset(); });
  }
  _remoteTaskManager->OnRemoteTaskSeen();
}

}  // namespace tilvane::meta
