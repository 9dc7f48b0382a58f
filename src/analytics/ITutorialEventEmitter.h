// What one analytics service is told of the tutorials, in slot order: the first tutorial started, the
// tutorials finished, a step reached. The family emitter passes every event to each service bound under
// this contract, in binding order.
#pragma once
#include "analytics/TutorialStepAnalyticData.h"

namespace tilvane::analytics {

class ITutorialEventEmitter {
 public:
  virtual ~ITutorialEventEmitter() = default;
  virtual void OnTutorialStart() = 0;
  virtual void OnTutorialFinish() = 0;
  virtual void OnTutorialStep(const TutorialStepAnalyticData& data) = 0;
};

}  // namespace tilvane::analytics
