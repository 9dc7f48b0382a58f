// Which renovation tasks are done. Mirrored to the server, also for guest accounts.
#pragma once
#include <utility>
#include <vector>

#include "storage/DatabaseModel.h"
#include "storage/TasksDataModel.h"

namespace tilvane::storage {

class TasksData final : public DatabaseModel<TasksDataModel> {
 public:
  using DatabaseModel::DatabaseModel;

  int LastDoneTaskNumber() const { return DataModel.lastDoneTaskNumber; }
  void SetLastDoneTaskNumber(int value) { Set(DataModel.lastDoneTaskNumber, value); }
  std::vector<int>& OutOfOrderDoneTasks() { return DataModel.outOfOrderDoneTasks; }
  // Stores without saving: the next save takes it along.
  void SetOutOfOrderDoneTasks(std::vector<int> value) { DataModel.outOfOrderDoneTasks = std::move(value); }
  std::vector<int>& IncompleteDoublePartTasks() { return DataModel.incompleteDoublePartTasks; }
  // Stores without saving: the next save takes it along.
  void SetIncompleteDoublePartTasks(std::vector<int> value) { DataModel.incompleteDoublePartTasks = std::move(value); }
  int LastOpenedRewardBoxTaskNumber() const { return DataModel.lastOpenedRewardBoxTaskNumber; }
  void SetLastOpenedRewardBoxTaskNumber(int value) { Set(DataModel.lastOpenedRewardBoxTaskNumber, value); }

  bool IsTaskDone(int taskNumber) const;
  bool IsTaskIncomplete(int taskNumber) const;
  // Append without a duplicate check, and save.
  void AddOutOfOrderTask(int taskNumber);
  void AddIncompleteTask(int taskNumber);
  // Remove the first equal entry if any, and save in either case.
  void RemoveOutOfOrderDoneTask(int taskNumber);
  void RemoveIncompleteTask(int taskNumber);
};

}  // namespace tilvane::storage
