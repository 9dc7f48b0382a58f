// An analytics service's tutorial events, each sent to the recorder that stands in for the services.
#pragma once
#include "analytics/ITutorialEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class RecordedTutorialEventEmitter : public ITutorialEventEmitter, public ServiceEventSender {
 public:
  using ServiceEventSender::ServiceEventSender;
  void OnTutorialStart() override;
  void OnTutorialFinish() override;
  void OnTutorialStep(const TutorialStepAnalyticData& data) override;
};

}  // namespace tilvane::analytics
