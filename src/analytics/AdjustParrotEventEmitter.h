// The attribution service's parrot events, sent to the recorder that stands in for the services. Values go
// as lower-case text, as the service takes them.
#pragma once
#include <string>

#include "analytics/IParrotEventEmitter.h"
#include "analytics/ServiceEventSender.h"

namespace tilvane::analytics {

class AdjustParrotEventEmitter : public IParrotEventEmitter, public ServiceEventSender {
 public:
  AdjustParrotEventEmitter() : ServiceEventSender("Adjust") {}
  void OnStart(const ParrotEventParameters& parameters) override { Send("parrot_start", Common(parameters)); }
  void OnFinish(const ParrotEventParameters& parameters, int activityStep) override {
    Parameters values = Common(parameters);
    values.emplace_back("activity_step", std::to_string(activityStep));
    Send("parrot_finish", std::move(values));
  }

 private:
  static Parameters Common(const ParrotEventParameters& parameters) {
    return {{"liveops_number", std::to_string(parameters.eventNumber)},
            {"liveops_name", std::string("parrot")},
            {"activity_name", std::string("parrot")},
            {"activity_type", std::to_string(parameters.currentStep)}};
  }
};

}  // namespace tilvane::analytics
