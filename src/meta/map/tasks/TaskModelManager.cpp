/*
 * Picks task models for a number, a context or the whole cohort out of the injected container.
 * Each number has an entry with one or more versions, and the version of the player's cohort wins,
 * else the entry's first. The list methods make that choice in GetAllTaskModelsOfCohort and then
 * filter the result, while single lookups go through GetTaskVersions and GetTaskModelFromVersions.
 * Returned pointers and references lead into the container's own data, so they hold only while
 * that data stays in place.
 */
#include "meta/map/tasks/TaskModelManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/BuildConfigs.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/CohortManager.h"

namespace tilvane::meta {

void TaskModelManager::Inject(di::Injector& in) {
  server::CohortManager* cohorts = nullptr;
  in(_container)(_buildConfigs)(cohorts);
  // The cohort is asked for at each lookup, not stored, so a later change takes effect at once.
  // The captured manager must outlive this object's lookups.
  _cohort = [cohorts] { return cohorts->GetCohort(); };
}

// Without build configs the limit is 0, which puts every story task with a positive number beyond
// it.
int TaskModelManager::LastTaskLimit() const { return _buildConfigs != nullptr ? _buildConfigs->lastTaskLimit : 0; }

const TaskModel* TaskModelManager::GetTaskModel(int taskNumber, TaskContext taskContext, bool ignoreLimit) const {
  // Tested before the lookup, so a story number above the limit gives null even when it has no
  // model, where other numbers would throw. With a limit of 40, task 40 passes and 41 does not.
  if (taskContext == TaskContext::MetaGameStory && !ignoreLimit && taskNumber > LastTaskLimit()) {
    core::Log::Info("Task number was more that task limit so returning null!");
    return nullptr;
  }
  const TaskModelVersions* versions = GetTaskVersions(taskNumber);
  const TaskModel* model = versions != nullptr ? GetTaskModelFromVersions(*versions) : nullptr;
  if (model == nullptr)
    throw std::out_of_range("Task model with given number (" + std::to_string(taskNumber) + ") couldn't be found!");
  if (model->context != taskContext)
    throw std::invalid_argument("Task model with given number (" + std::to_string(taskNumber) +
                                ") has a different context!");
  return model;
}

const TaskModel& TaskModelManager::GetTaskModel(int taskNumber) const {
  const TaskModelVersions* versions = GetTaskVersions(taskNumber);
  const TaskModel* model = versions != nullptr ? GetTaskModelFromVersions(*versions) : nullptr;
  if (model == nullptr) throw std::out_of_range("Task model with given number couldn't be found!");
  return *model;
}

const TaskModelVersions* TaskModelManager::GetTaskVersions(int taskNumber) const {
  if (_container == nullptr) return nullptr;
  for (const TaskModelVersions& versions : _container->taskModelVersions)
    if (versions.taskNumber == taskNumber) return &versions;
  return nullptr;
}

const TaskModel* TaskModelManager::GetTaskModelFromVersions(const TaskModelVersions& versions) const {
  if (versions.taskModelVersions.empty()) return nullptr;
  const std::string cohort = _cohort ? _cohort() : std::string();
  for (const TaskModelData& version : versions.taskModelVersions)
    if (version.cohort == cohort) return &version.taskModel;
  // No version for this cohort: the first one serves as the default, so the order of versions in
  // the data matters.
  return &versions.taskModelVersions.front().taskModel;
}

std::vector<const TaskModel*> TaskModelManager::GetAllTaskModelsOfCohort() const {
  std::vector<const TaskModel*> models;
  if (_container == nullptr) return models;
  const std::string cohort = _cohort ? _cohort() : std::string();
  for (const TaskModelVersions& versions : _container->taskModelVersions) {
    // An entry without versions is left out, so the list holds no null pointers.
    if (versions.taskModelVersions.empty()) continue;
    const TaskModel* chosen = &versions.taskModelVersions.front().taskModel;
    for (const TaskModelData& version : versions.taskModelVersions)
      if (version.cohort == cohort) {
        chosen = &version.taskModel;
        break;
      }
    models.push_back(chosen);
  }
  return models;
}

std::vector<const TaskModel*> TaskModelManager::GetAllTasksOfContext(std::span<const TaskContext> contexts) const {
  std::vector<const TaskModel*> models = GetAllTaskModelsOfCohort();
  // Keeps the container's order; an empty list of contexts leaves nothing.
  std::erase_if(models, [&](const TaskModel* model) {
    return std::find(contexts.begin(), contexts.end(), model->context) == contexts.end();
  });
  return models;
}

std::vector<const TaskModel*> TaskModelManager::GetAllMetaGameTasks() const {
  std::vector<const TaskModel*> models = GetAllTaskModelsOfCohort();
  const int limit = LastTaskLimit();
  std::erase_if(models, [&](const TaskModel* model) {
    const bool story = model->context == TaskContext::MetaGameStory && model->number <= limit;
    return !story && model->context != TaskContext::Instagram;
  });
  return models;
}

int TaskModelManager::GetLastTaskNumber(TaskContext context) const {
  // The story starts from the limit and can only rise: with limit 40 and a highest story number of
  // 35 the result is 40. Another context takes its first model's number as the start, and gives 0
  // without models.
  int last = context == TaskContext::MetaGameStory ? LastTaskLimit() : 0;
  bool any = context == TaskContext::MetaGameStory;
  for (const TaskModel* model : GetAllTaskModelsOfCohort()) {
    if (model->context != context) continue;
    last = any ? std::max(last, model->number) : model->number;
    any = true;
  }
  return last;
}

const TaskModel* TaskModelManager::GetLastTask(TaskContext context) const {
  // Null when no entry has the number, as can happen when it came from the limit and not from a
  // model.
  const TaskModelVersions* versions = GetTaskVersions(GetLastTaskNumber(context));
  return versions != nullptr ? GetTaskModelFromVersions(*versions) : nullptr;
}

}  // namespace tilvane::meta
