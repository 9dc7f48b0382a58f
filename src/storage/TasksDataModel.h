// The stored shape of the renovation tasks' progress. Every task up to lastDoneTaskNumber is done; tasks
// done ahead of that order are listed apart.
#pragma once
#include <vector>

namespace tilvane::storage {

struct TasksDataModel {
  int lastDoneTaskNumber = -3;
  std::vector<int> outOfOrderDoneTasks;
  std::vector<int> incompleteDoublePartTasks;  // two-part tasks with one part done
  int lastOpenedRewardBoxTaskNumber = 0;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("lastDoneTaskNumber", self.lastDoneTaskNumber);
    field("outOfOrderDoneTasks", self.outOfOrderDoneTasks);
    field("incompleteDoublePartTasks", self.incompleteDoublePartTasks);
    field("lastOpenedRewardBoxTaskNumber", self.lastOpenedRewardBoxTaskNumber);
  }
};

}  // namespace tilvane::storage
