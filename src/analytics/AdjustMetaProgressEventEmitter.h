// Adjust's task and dialogue events: each operation sends its in-house map with its token.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analytics/IMetaProgressEventEmitter.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class AdjustEventHelper;
struct AdjustEventConstants;
class NuvelaMetaProgressEvent;

class AdjustMetaProgressEventEmitter final : public IMetaProgressEventEmitter {
 public:
  AdjustMetaProgressEventEmitter() = default;
  AdjustMetaProgressEventEmitter(AdjustEventHelper& helper, NuvelaMetaProgressEvent& family, const AdjustEventConstants& tokens)
      : _helper(&helper), _family(&family), _tokens(&tokens) {}
  void Inject(di::Injector& in);
  void TaskReady(const TaskProgressEvent& task) override;
  void TaskDone(const TaskProgressEvent& task) override;
  void DialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum, bool isTaskFirstPart, int stepNum, bool skipAll, bool isMandatory) override;
  void ObjectVariation(const std::string& objectName, int variationIndex, int taskNumber) override;

 private:
  AdjustEventHelper* _helper = nullptr;
  NuvelaMetaProgressEvent* _family = nullptr;
  const AdjustEventConstants* _tokens = nullptr;
};

}  // namespace tilvane::analytics
