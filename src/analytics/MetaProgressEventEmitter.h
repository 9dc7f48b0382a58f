// The meta-game progress family of analytics events: each event goes to every registered meta-progress
// sink, in binding order; a sink that fails stops the pass there, logged, and the game never sees it.
#pragma once
#include <vector>

#include "analytics/ForwardToAll.h"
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
    ForwardToAll(_sinks, "MetaProgress.TaskReady", [&](IMetaProgressEventEmitter& sink) { sink.TaskReady(task); });
  }
  void TaskDone(const TaskProgressEvent& task) {
    ForwardToAll(_sinks, "MetaProgress.TaskDone", [&](IMetaProgressEventEmitter& sink) { sink.TaskDone(task); });
  }
  void DialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum, bool isTaskFirstPart,
                    int stepNum, bool skipAll, bool isMandatory) {
    ForwardToAll(_sinks, "MetaProgress.DialogueSkip", [&](IMetaProgressEventEmitter& sink) {
      sink.DialogueSkip(dialogueNumber, characterName, taskNum, isTaskFirstPart, stepNum, skipAll, isMandatory);
    });
  }
  void ObjectVariation(const std::string& objectName, int variationIndex, int taskNumber) {
    ForwardToAll(_sinks, "MetaProgress.ObjectVariation",
                 [&](IMetaProgressEventEmitter& sink) { sink.ObjectVariation(objectName, variationIndex, taskNumber); });
  }

 private:
  std::vector<IMetaProgressEventEmitter*> _sinks;
};

}  // namespace tilvane::analytics
