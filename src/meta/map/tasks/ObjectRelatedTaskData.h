// The renovations of a map object and their order: by task number, then the first part before the second.
#pragma once
#include "app/config/MapObjectsContainer.h"

namespace tilvane::meta {

using ObjectRelatedTaskData = app::ObjectRelatedTaskData;

// A strict weak order; a missing record is equal to anything.
struct ObjectRelatedTaskDataComparer {
  bool operator()(const ObjectRelatedTaskData* a, const ObjectRelatedTaskData* b) const {
    if (a == nullptr || b == nullptr) return false;
    return (*this)(*a, *b);
  }
  bool operator()(const ObjectRelatedTaskData& a, const ObjectRelatedTaskData& b) const {
    if (a.taskNumber != b.taskNumber) return a.taskNumber < b.taskNumber;
    return !a.isSecondPartOfTheTask && b.isSecondPartOfTheTask;
  }
};

}  // namespace tilvane::meta
