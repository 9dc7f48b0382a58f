#include "meta/flow/TaskStepManager.h"

#include "meta/flow/MetaGameStateManager.h"
#include "meta/map/tasks/TaskData.h"
#include "meta/map/tasks/TaskManager.h"

namespace tilvane::meta {

void TaskStepManager::Inject(di::Injector& in) {
  in(_metaGameStateManager);
  in.Optional(_taskData).Optional(_taskManager);
}

void TaskStepManager::InitializeTask() {
  if (_taskData == nullptr || _taskManager == nullptr || _taskData->TaskModel == nullptr) {
    _metaGameStateManager->ChangeState(MetaSceneState::Default);
    return;
  }
  const TaskModel* model = _taskData->TaskModel;
  const bool showTaskList = _taskData->TaskPart != nullptr && _taskData->TaskPart->showTaskListOnFinish;
  _taskManager->OnTaskDone(model, showTaskList);
  _taskData->ResetTaskData();
}

}  // namespace tilvane::meta
