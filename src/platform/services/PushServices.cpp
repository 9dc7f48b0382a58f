/*
 * Simulates push messaging with settable answers and real threads. The dependency check and the
 * token request each run their callback on a new worker thread, while Deliver calls the handler on
 * the caller's thread. One mutex guards the handler, the topic log and the list of workers; Join
 * empties that list.
 */
#include "platform/services/PushServices.h"

#include <stdexcept>

namespace tilvane::services {

PushServices& PushServices::Instance() {
  static PushServices services;
  return services;
}

// Destroying a std::thread that is still joinable ends the program, so the workers are joined
// first.
PushServices::~PushServices() { Join(); }

int PushServices::CheckServicesAvailability() const {
  if (_availabilityFailure) throw std::runtime_error(*_availabilityFailure);
  return _availability;
}

void PushServices::RunOnWorker(std::function<void()> work) {
  std::lock_guard lock(_mutex);
  _workers.emplace_back(std::move(work));
}

void PushServices::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Read on the calling thread and copied into the work, so a later SetDependencyStatus does not
  // change a check already started.
  const DependencyStatus status = _dependencyStatus;
  RunOnWorker([done = std::move(done), status] { done(status); });
}

void PushServices::SetMessageReceivedHandler(std::function<void(const PushMessage&)> handler) {
  std::lock_guard lock(_mutex);
  _handler = std::move(handler);
}

void PushServices::RequestToken(std::function<void(const std::string&)> onToken) {
  RunOnWorker([onToken = std::move(onToken), token = _token] { onToken(token); });
}

void PushServices::Subscribe(const std::string& topic) {
  std::lock_guard lock(_mutex);
  _topicLog.push_back("subscribe " + topic);
}

void PushServices::Unsubscribe(const std::string& topic) {
  std::lock_guard lock(_mutex);
  _topicLog.push_back("unsubscribe " + topic);
}

void PushServices::Deliver(const PushMessage& message) {
  std::function<void(const PushMessage&)> handler;
  {
    std::lock_guard lock(_mutex);
    // Copied under the lock but called outside it, so a handler may itself subscribe or replace
    // the handler without locking the mutex twice.
    handler = _handler;
  }
  if (handler) handler(message);
}

std::vector<std::string> PushServices::TopicLog() const {
  std::lock_guard lock(_mutex);
  return _topicLog;
}

void PushServices::Join() {
  // A worker may start another (the token after the dependency check): join until none is left.
  for (;;) {
    std::vector<std::thread> workers;
    {
      std::lock_guard lock(_mutex);
      // Taken out under the lock and joined without it, since a running worker needs the mutex to
      // add another.
      workers.swap(_workers);
    }
    if (workers.empty()) return;
    for (std::thread& worker : workers) worker.join();
  }
}

void PushServices::Reset() {
  // Comes before the lock because Join takes the same non-recursive mutex.
  Join();
  std::lock_guard lock(_mutex);
  _availability = ServicesAvailable;
  _availabilityFailure.reset();
  _dependencyStatus = DependencyStatus::Available;
  _token = "device-push-token";
  _errorsOnly = false;
  _handler = nullptr;
  _topicLog.clear();
}

}  // namespace tilvane::services
