// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include "analytics/TaskProgressEvent.h"

namespace tilvane::analytics {

class IMetaProgressEventEmitter {
 public:
  virtual ~IMetaProgressEventEmitter() = default;
  // A task is newly offered on the map.
  virtual void TaskReady(const TaskProgressEvent& /*task*/) {}
  // A part of a task has been finished.
  virtual void TaskDone(const TaskProgressEvent& /*task*/) {}
};

}  // namespace tilvane::analytics
