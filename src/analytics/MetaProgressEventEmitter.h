// The meta-game progress family of analytics events: each event goes to every registered meta-progress
// sink, in binding order.
#pragma once
#include <vector>

#include "analytics/IMetaProgressEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class MetaProgressEventEmitter {
 public:
  MetaProgressEventEmitter() = default;
  explicit MetaProgressEventEmitter(std::vector<IMetaProgressEventEmitter*> sinks) : _sinks(std::move(sinks)) {}
  void Inject(di::Injector& in);

  void TaskReady(const TaskProgressEvent& task) {
    for (IMetaProgressEventEmitter* sink : _sinks) sink->TaskReady(task);
  }
  void TaskDone(const TaskProgressEvent& task) {
    for (IMetaProgressEventEmitter* sink : _sinks) sink->TaskDone(task);
  }
  void DialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum, bool isTaskFirstPart,
                    int stepNum, bool skipAll, bool isMandatory) {
    for (IMetaProgressEventEmitter* sink : _sinks)
      sink->DialogueSkip(dialogueNumber, characterName, taskNum, isTaskFirstPart, stepNum, skipAll, isMandatory);
  }
  void ObjectVariation(const std::string& objectName, int variationIndex, int taskNumber) {
    for (IMetaProgressEventEmitter* sink : _sinks) sink->ObjectVariation(objectName, variationIndex, taskNumber);
  }

 private:
  std::vector<IMetaProgressEventEmitter*> _sinks;
};

}  // namespace tilvane::analytics
