// The part every analytics service's emitter shares: its service name and the recorder that stands in for
// the services, to which it sends its events.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsRecorder.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::analytics {

class ServiceEventSender {
 public:
  explicit ServiceEventSender(const char* service) : _service(service) {}
  virtual ~ServiceEventSender() = default;

  void Inject(di::Injector& in);

  using Parameters = std::vector<std::pair<std::string, services::AnalyticsEvent::Value>>;

  const char* Service() const { return _service; }

 protected:
  void Send(const char* eventName, Parameters parameters);

 private:
  const char* _service;
  services::AnalyticsRecorder* _recorder = nullptr;
};

}  // namespace tilvane::analytics
