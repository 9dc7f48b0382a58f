#include "meta/map/tasklist/TaskListEntityController.h"

#include <algorithm>
#include <utility>

#include "meta/map/tasks/TaskManager.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"

namespace tilvane::meta {

void TaskListEntityController::Setup(const TaskModel& taskModel, TaskManager& taskManager, std::string title,
                                     std::function<void()> closeTaskList) {
  _taskModel = &taskModel;
  _taskManager = &taskManager;
  _closeTaskList = std::move(closeTaskList);
  const std::vector<int>& incomplete = taskManager.GetInCompleteDoublePartTasks();
  _isFirstPartDone = std::find(incomplete.begin(), incomplete.end(), taskModel.number) != incomplete.end();
  if (nameText) nameText->SetText(std::move(title));
  if (icon && !taskModel.iconSprite.empty()) icon->sprite = taskModel.iconSprite;
  if (stars) stars->SetText(std::to_string(Price()));
  if (button) button->onClick.Add([this] { OnClick(); });
  Refresh();
}

const TaskPart& TaskListEntityController::PartToDo() const {
  return _taskModel->isDoublePart && _isFirstPartDone ? _taskModel->secondPart : _taskModel->firstPart;
}

int TaskListEntityController::Price() const { return _taskModel ? PartToDo().stars : 0; }

bool TaskListEntityController::CanAfford() const {
  return _taskModel && _taskManager && !_started && _taskManager->GetRelatedResourceCount() >= Price();
}

void TaskListEntityController::Refresh() {
  if (button) button->interactable = CanAfford();
}

void TaskListEntityController::OnClick() {
  // The balance is asked again: stars may have gone since the card was made.
  if (!CanAfford()) {
    Refresh();
    return;
  }
  _started = true;
  Refresh();
  const TaskModel& model = *_taskModel;
  TaskManager& manager = *_taskManager;
  const bool isFirstPart = !_isFirstPartDone;
  // The list closes first: the task's state must not find a popup still open.
  if (_closeTaskList) _closeTaskList();
  manager.DoTask(model, isFirstPart, nullptr);
}

}  // namespace tilvane::meta
