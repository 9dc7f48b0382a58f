// The task catalogue as authored: one entry per task number, each holding the task's versions by cohort.
// The first version of an entry serves every cohort without a version of its own.
#pragma once
#include <string>
#include <vector>

#include "meta/map/tasks/TaskModel.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {
struct MapObjectsContainer;
}

namespace tilvane::meta {

struct TaskModelData {
  std::string cohort;  // a cohort name as the server assigns it
  TaskModel taskModel;
};

TILVANE_JSON_RECORD(TaskModelData) {
  f("cohort", r.cohort);
  f("taskModel", r.taskModel);
}

struct TaskModelVersions {
  int taskNumber = 0;
  std::vector<TaskModelData> taskModelVersions;
};

TILVANE_JSON_RECORD(TaskModelVersions) {
  f("taskNumber", r.taskNumber);
  f("taskModelVersions", r.taskModelVersions);
}

// Which task to try in the editor's test run, and the editor's own notes on cohorts: not read by the game.
struct TaskCohortData {
  std::vector<std::string> cohorts;
};

TILVANE_JSON_RECORD(TaskCohortData) {
  f("cohorts", r.cohorts);
}

struct TaskContainer {
  int taskToTest = -1;
  TaskCohortData taskCohortData;
  std::vector<TaskModelVersions> taskModelVersions;
};

TILVANE_JSON_RECORD(TaskContainer) {
  f("taskToTest", r.taskToTest);
  f("taskCohortData", r.taskCohortData);
  f("taskModelVersions", r.taskModelVersions);
}

// The authored catalogue's rules the reader cannot check field by field: every entry has a version, no
// task number repeats, an entry's versions carry its number. Throws app::ConfigLoadError naming the source
// and the field.
void ValidateTaskContainer(const TaskContainer& container, const std::string& source);
// Every object a transformation step of a map task names is carried by some map of the map objects'
// cohorts (fashion tasks change the fashion rooms' objects instead).
void ValidateTaskObjects(const TaskContainer& container, const app::MapObjectsContainer& mapObjects,
                         const std::string& source);

}  // namespace tilvane::meta
