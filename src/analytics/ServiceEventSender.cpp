/*
 * Joins the service name given at construction with each event and passes both to the recorder,
 * which Inject must set first.
 */
#include "analytics/ServiceEventSender.h"

#include "platform/di/Injector.h"

namespace tilvane::analytics {

void ServiceEventSender::Inject(di::Injector& in) { in(_recorder); }

void ServiceEventSender::Send(const char* eventName, Parameters parameters) {
  _recorder->Record({_service, eventName, std::move(parameters)});
}

}  // namespace tilvane::analytics
