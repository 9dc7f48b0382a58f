// The in-house events of tasks, object variations and skipped dialogues.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analytics/EventParameters.h"
#include "analytics/TransactionData.h"
#include "app/config/CoreLevelContext.h"
#include "app/config/ShopItem.h"
#include "app/config/ShopPackage.h"
#include "storage/AdNetwork.h"
#include "storage/AdZone.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::board {
class LevelModel;
}

namespace tilvane::analytics {

class NuvelaEventHelper;
class CoreLevelAnalyticsData;
using EventWithTransactions = std::pair<EventParameters, std::vector<TransactionData>>;

class NuvelaMetaProgressEvent {
 public:
  NuvelaMetaProgressEvent() = default;
  explicit NuvelaMetaProgressEvent(NuvelaEventHelper& helper) : _helper(&helper) {}
  void Inject(di::Injector& in);

  EventParameters GetTaskReady(int taskNumber) const;
  EventWithTransactions GetTaskDone(int taskNumber, int stars) const;
  EventParameters GetObjectVariation(const std::string& objectName, int variationNumber, int taskNumber) const;
  EventParameters GetDialogueSkip(int dialogueNumber, const std::string& characterName, int taskNum,
                                  bool isTaskFirstPart, int stepNum, bool skipAll, bool isMandatory) const;
  // "1", the task padded to four digits, "1" or "2" for the part, the step and the dialogue padded to two;
  // for a negative task, "-", the task's digits, the step and the dialogue.
  static std::string GetDialogueCode(int dialogueNumber, int taskNum, bool isTaskFirstPart, int stepNum);

 private:
  NuvelaEventHelper* _helper = nullptr;
};

}  // namespace tilvane::analytics
