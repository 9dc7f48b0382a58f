// What the analytics sinks hear of a map task; the map's task records live above analytics, so they pass
// the task's numbers.
#pragma once

namespace tilvane::analytics {

struct TaskProgressEvent {
  int taskNumber = 0;
  int taskContext = 0;
  bool isFirstPart = true;
  int stars = 0;  // the part's price
};

}  // namespace tilvane::analytics
