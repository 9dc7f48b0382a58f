// Which objects each map holds and which story tasks transform them, by cohort.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/CohortEntity.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class TransformationType { None = 0, Renovate = 1, RenovateWithVariations = 2, Appear = 3, Disappear = 4, RenovateAndThenVariations = 5, AppearAndThenDisappear = 6, RenovateWithRelatedVariations = 7 };

enum class TaskContext { None = 0, Main = 1, Fashion = 2 };

// One renovation of a map object: the task, and which of its parts, that transforms it. An object lists one
// or two.
struct ObjectRelatedTaskData {
  int taskNumber = 0;
  bool isSecondPartOfTheTask = false;
};

TILVANE_JSON_RECORD(ObjectRelatedTaskData) {
  f("taskNumber", r.taskNumber, json::Check::NonNegative);
  f("isSecondPartOfTheTask", r.isSecondPartOfTheTask);
}

struct MapObjectData {
  std::string name;
  std::string variationalParentObjectName;
  TransformationType transformationType = TransformationType::None;
  std::vector<ObjectRelatedTaskData> relatedTaskNumbers;
  TaskContext relatedTaskContext = TaskContext::None;
  int mapIndex = 0;
};

TILVANE_JSON_RECORD(MapObjectData) {
  f("name", r.name);
  f("variationalParentObjectName", r.variationalParentObjectName);
  f("transformationType", r.transformationType);
  f("relatedTaskNumbers", r.relatedTaskNumbers);
  f("relatedTaskContext", r.relatedTaskContext);
  f("mapIndex", r.mapIndex, json::Check::NonNegative);
}

struct MapConfig {
  int unlockTaskNumber = 0;
  std::vector<MapObjectData> objects;
  int index = 0;
  std::string groundPath;
};

TILVANE_JSON_RECORD(MapConfig) {
  f("unlockTaskNumber", r.unlockTaskNumber, json::Check::NonNegative);
  f("objects", r.objects);
  f("index", r.index, json::Check::NonNegative);
  f("groundPath", r.groundPath);
}

struct MapCohort : CohortEntity {
  int multipleMapsUnlockTaskNumber = 0;
  std::vector<MapConfig> maps;
};

TILVANE_JSON_RECORD(MapCohort) {
  VisitCohortEntity(f, r);
  f("multipleMapsUnlockTaskNumber", r.multipleMapsUnlockTaskNumber, json::Check::NonNegative);
  f("maps", r.maps);
}

struct MapObjectsContainer {
  std::vector<MapCohort> mapCohorts;

  // The first row marked for the default cohort; the first row when none is marked.
  const MapCohort* GetDefaultCohort() const { return GetDefaultCohortRow(mapCohorts); }
  const MapConfig& GetMapData(const MapCohort& mapCohort, int mapIndex) const {
    return mapCohort.maps.at(static_cast<std::size_t>(mapIndex));
  }
};

TILVANE_JSON_RECORD(MapObjectsContainer) {
  f("mapCohorts", r.mapCohorts);
}

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::TransformationType, 0, 7)
TILVANE_JSON_ENUM_RANGE(tilvane::app::TaskContext, 0, 2)
