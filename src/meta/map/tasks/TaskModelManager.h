// Finds the task model for a number and the player's cohort. The story ends at the build's last task:
// story tasks above it are not offered unless the caller asks past the limit.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "meta/map/tasks/TaskContainer.h"

namespace tilvane::app {
struct BuildConfigs;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::meta {

class TaskModelManager {
 public:
  using CohortSource = std::function<std::string()>;

  TaskModelManager() = default;
  TaskModelManager(const TaskContainer* container, const app::BuildConfigs* buildConfigs, CohortSource cohort)
      : _container(container), _buildConfigs(buildConfigs), _cohort(std::move(cohort)) {}
  void Inject(di::Injector& in);

  // Null for a story task above the build's limit (unless ignoreLimit); throws std::out_of_range for a
  // number without a model, std::invalid_argument for a model of another context.
  const TaskModel* GetTaskModel(int taskNumber, TaskContext taskContext, bool ignoreLimit) const;
  // Any context, no limit; throws std::out_of_range for a number without a model.
  const TaskModel& GetTaskModel(int taskNumber) const;
  const TaskModelVersions* GetTaskVersions(int taskNumber) const;
  // The player's cohort's version, else the first; null for an entry without versions.
  const TaskModel* GetTaskModelFromVersions(const TaskModelVersions& versions) const;
  std::vector<const TaskModel*> GetAllTaskModelsOfCohort() const;
  std::vector<const TaskModel*> GetAllTasksOfContext(std::span<const TaskContext> contexts) const;
  // Story tasks up to the limit, and the Instagram tasks.
  std::vector<const TaskModel*> GetAllMetaGameTasks() const;
  int GetLastTaskNumber(TaskContext context) const;
  const TaskModel* GetLastTask(TaskContext context) const;

 private:
  int LastTaskLimit() const;

  const TaskContainer* _container = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  CohortSource _cohort;
};

}  // namespace tilvane::meta
