/*
 * Checks the authored task catalogue in two read-only passes, each stopping at the first fault
 * with an exception that carries the field's path. The first pass looks at the catalogue alone:
 * entry numbers and their versions. The second compares the object names in the steps with the map
 * objects, so it needs that configuration loaded as well.
 */
#include "meta/map/tasks/TaskContainer.h"

#include <set>
#include <stdexcept>

#include "app/config/ConfigLoadError.h"
#include "app/config/MapObjectsContainer.h"

namespace tilvane::meta {

void ValidateTaskContainer(const TaskContainer& container, const std::string& source) {
  std::set<int> entries;
  for (std::size_t i = 0; i < container.taskModelVersions.size(); ++i) {
    const TaskModelVersions& versions = container.taskModelVersions[i];
    const std::string field = "taskModelVersions[" + std::to_string(i) + "]";
    // Always throws, so code after a failed check does not run.
    auto fail = [&](const std::string& where, const std::string& problem) {
      throw app::ConfigLoadError(source, field + where, problem);
    };
    // insert reports false for a number already in the set: with entries 4, 7, 4 the third fails
    // as taskModelVersions[2].taskNumber.
    if (!entries.insert(versions.taskNumber).second)
      fail(".taskNumber", "task " + std::to_string(versions.taskNumber) + " is listed twice");
    if (versions.taskModelVersions.empty()) fail(".taskModelVersions", "no version of the task");
    for (std::size_t v = 0; v < versions.taskModelVersions.size(); ++v) {
      const TaskModel& model = versions.taskModelVersions[v].taskModel;
      const std::string where = ".taskModelVersions[" + std::to_string(v) + "].taskModel.number";
      if (model.number != versions.taskNumber)
        fail(where, "model " + std::to_string(model.number) + " is filed under task " +
                        std::to_string(versions.taskNumber));
    }
  }
}

void ValidateTaskObjects(const TaskContainer& container, const app::MapObjectsContainer& mapObjects,
                         const std::string& source) {
  // Names from all cohorts and maps go into one set, so an object found in a single cohort is
  // enough, and the same name in several cohorts is no error.
  std::set<std::string> names;
  for (const app::MapCohort& cohort : mapObjects.mapCohorts)
    for (const app::MapConfig& map : cohort.maps)
      for (const app::MapObjectData& object : map.objects) names.insert(object.name);
  for (std::size_t i = 0; i < container.taskModelVersions.size(); ++i) {
    const auto& versions = container.taskModelVersions[i].taskModelVersions;
    for (std::size_t v = 0; v < versions.size(); ++v) {
      const TaskModel& model = versions[v].taskModel;
      if (model.context == TaskContext::FashionGame) continue;  // these change the fashion rooms' objects
      auto checkPart = [&](const TaskPart& part, const char* partName) {
        for (std::size_t s = 0; s < part.steps.size(); ++s)
          for (std::size_t o = 0; o < part.steps[s].objectsToTransformData.size(); ++o) {
            // The match is exact, and an empty name is looked up like any other.
            const std::string& name = part.steps[s].objectsToTransformData[o].objectToTransform;
            if (names.contains(name)) continue;
            throw app::ConfigLoadError(source,
                                       "taskModelVersions[" + std::to_string(i) + "].taskModelVersions[" +
                                           std::to_string(v) + "].taskModel." + partName + ".steps[" +
                                           std::to_string(s) + "].objectsToTransformData[" + std::to_string(o) +
                                           "].objectToTransform",
                                       "no map object is named \"" + name + "\"");
          }
      };
      checkPart(model.firstPart, "firstPart");
      checkPart(model.secondPart, "secondPart");
    }
  }
}

}  // namespace tilvane::meta
