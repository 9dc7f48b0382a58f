// The device's platform services and push messages. This build reaches no push server: the stand-in answers
// the availability check and the SDK's dependency check as it is told (the dependency check completes on a
// worker thread, as the real one does), hands out a token, keeps the topic subscriptions in a log, and
// delivers the messages a test or tool gives it. Main thread only, except where a member says otherwise.
#pragma once
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace tilvane::services {

struct PushMessage {
  std::string from;
  std::string messageId;
  std::map<std::string, std::string> data;
};

class PushServices {
 public:
  // The codes of the platform's availability answer: 0 is success.
  static constexpr int ServicesAvailable = 0;
  enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

  static PushServices& Instance();
  ~PushServices();

  // The platform services' availability on the current activity; throws std::runtime_error when the check
  // itself fails (SetAvailabilityFailure).
  int CheckServicesAvailability() const;
  // Sets the SDK's log level to errors only.
  void SetLogLevelErrorsOnly() { _errorsOnly = true; }
  bool LogsErrorsOnly() const { return _errorsOnly; }
  // Checks and fixes the SDK's dependencies; `done` runs on a worker thread.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);

  // The handler of received messages (one; a later one replaces it). Thread-safe.
  void SetMessageReceivedHandler(std::function<void(const PushMessage&)> handler);
  // Asks for the device's token; `onToken` runs on a worker thread.
  void RequestToken(std::function<void(const std::string&)> onToken);
  void Subscribe(const std::string& topic);
  void Unsubscribe(const std::string& topic);

  // Tests and tools.
  void SetAvailability(int code) { _availability = code; }
  void SetAvailabilityFailure(std::optional<std::string> failure) { _availabilityFailure = std::move(failure); }
  void SetDependencyStatus(DependencyStatus status) { _dependencyStatus = status; }
  void SetToken(std::string token) { _token = std::move(token); }
  // Delivers a message to the handler, as a message arriving from the push server does.
  void Deliver(const PushMessage& message);
  // "subscribe /topics/X" and "unsubscribe /topics/X" lines, in order.
  std::vector<std::string> TopicLog() const;
  // Waits for the worker threads started so far.
  void Join();
  // Back to a fresh device (waits for the workers first).
  void Reset();

 private:
  void RunOnWorker(std::function<void()> work);

  int _availability = ServicesAvailable;
  std::optional<std::string> _availabilityFailure;
  DependencyStatus _dependencyStatus = DependencyStatus::Available;
  std::string _token = "device-push-token";
  bool _errorsOnly = false;
  mutable std::mutex _mutex;
  std::function<void(const PushMessage&)> _handler;
  std::vector<std::string> _topicLog;
  std::vector<std::thread> _workers;
};

}  // namespace tilvane::services
