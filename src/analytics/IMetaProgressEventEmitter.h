// The contract under which analytics and notifications binds several implementations; consumers receive
// them as a list in binding order.
#pragma once
#include <string>

#include "analytics/TaskProgressEvent.h"

namespace tilvane::analytics {

class IMetaProgressEventEmitter {
 public:
  virtual ~IMetaProgressEventEmitter() = default;
  // A task is newly offered on the map.
  virtual void TaskReady(const TaskProgressEvent& /*task*/) {}
  // A part of a task has been finished.
  virtual void TaskDone(const TaskProgressEvent& /*task*/) {}
  // The player moved past a line of a task's conversation, or skipped the rest of it (skipAll).
  virtual void DialogueSkip(int /*dialogueNumber*/, const std::string& /*characterName*/, int /*taskNum*/,
                            bool /*isTaskFirstPart*/, int /*stepNum*/, bool /*skipAll*/, bool /*isMandatory*/) {}
  // The player confirmed a new variation of a map object; taskNumber is the object's last related task, or -1.
  virtual void ObjectVariation(const std::string& /*objectName*/, int /*variationIndex*/, int /*taskNumber*/) {}
};

}  // namespace tilvane::analytics
