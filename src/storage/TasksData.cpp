/*
 * Keeps task progress as one highest number plus two lists. The list edits change the model first
 * and then save it; none of them moves lastDoneTaskNumber, which has its own setter.
 */
#include "storage/TasksData.h"

#include <algorithm>

#include "storage/DatabaseModelImpl.h"

namespace tilvane::storage {

template class DatabaseModel<TasksDataModel>;

namespace {

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

void RemoveFirst(std::vector<int>& list, int value) {
  const auto found = std::find(list.begin(), list.end(), value);
  // Erases one entry only, so a task added twice is still listed after one removal. The test is
  // needed because erasing end() is undefined.
  if (found != list.end()) list.erase(found);
}

}  // namespace

bool TasksData::IsTaskDone(int taskNumber) const {
  // With lastDoneTaskNumber 5 and outOfOrderDoneTasks {8}, tasks 5 and 8 are done while 6 and 7
  // are not.
  return taskNumber <= DataModel.lastDoneTaskNumber || Contains(DataModel.outOfOrderDoneTasks, taskNumber);
}

bool TasksData::IsTaskIncomplete(int taskNumber) const {
  return Contains(DataModel.incompleteDoublePartTasks, taskNumber);
}

void TasksData::AddOutOfOrderTask(int taskNumber) {
  DataModel.outOfOrderDoneTasks.push_back(taskNumber);
  SaveJsonObject(false);
}

void TasksData::AddIncompleteTask(int taskNumber) {
  DataModel.incompleteDoublePartTasks.push_back(taskNumber);
  SaveJsonObject(false);
}

void TasksData::RemoveOutOfOrderDoneTask(int taskNumber) {
  RemoveFirst(DataModel.outOfOrderDoneTasks, taskNumber);
  SaveJsonObject(false);
}

void TasksData::RemoveIncompleteTask(int taskNumber) {
  RemoveFirst(DataModel.incompleteDoublePartTasks, taskNumber);
  SaveJsonObject(false);
}

}  // namespace tilvane::storage
