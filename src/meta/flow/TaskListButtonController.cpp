#include "meta/flow/TaskListButtonController.h"

#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/TaskListPopupHandler.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"

namespace tilvane::meta {

void TaskListButtonController::Inject(di::Injector& in) { in(_popupManager)(_metaGameStateManager)(_taskData); }

void TaskListButtonController::Start() {
  if (button && !_wired) {
    _wired = true;
    button->onClick.Add([this] { OnClick(); });
  }
  CheckNotifBadge();
}

void TaskListButtonController::Update() {
  if (ignoreNotif || _taskData == nullptr) return;
  const bool waiting = !_taskData->CurrentTasks.empty() || !_taskData->NewTasks.empty();
  if (waiting != _shaking) CheckNotifBadge();
}

void TaskListButtonController::CheckNotifBadge() {
  if (ignoreNotif || _taskData == nullptr) return;
  _shaking = !_taskData->CurrentTasks.empty() || !_taskData->NewTasks.empty();
  if (notifBadge) notifBadge->SetActive(_shaking);
}

void TaskListButtonController::OnClick() {
  // A task's script, a level's start or the splash keep the map busy: the list waits for them.
  const MetaSceneState state = _metaGameStateManager->CurrentState();
  if (state != MetaSceneState::Default && state != MetaSceneState::Popup) return;
  _popupManager->ShowPopup<TaskListPopupHandler>();
}

}  // namespace tilvane::meta
