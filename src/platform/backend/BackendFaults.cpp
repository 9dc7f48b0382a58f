/*
 * Holds the faults a test sets and the client asks about, in maps keyed by operation name. One
 * mutex guards all of it, so the test and the client may use it from different threads.
 */
#include "platform/backend/BackendFaults.h"

#include "platform/backend/ApiResponseException.h"

namespace tilvane::backend {

void BackendFaults::SetLatency(double seconds) {
  std::lock_guard lock(_mutex);
  _latency = seconds;
}

double BackendFaults::Latency() const {
  std::lock_guard lock(_mutex);
  return _latency;
}

void BackendFaults::Refuse(const std::string& operation) { FailWith(operation, ApiResponseException::NoReply); }

void BackendFaults::FailWith(const std::string& operation, int status) {
  std::lock_guard lock(_mutex);
  _failures[operation] = status;
}

void BackendFaults::ReplyWith(const std::string& operation, std::string payload) {
  std::lock_guard lock(_mutex);
  _replies[operation] = std::move(payload);
}

// Removes the failure and the reply but keeps the call count; ClearAll leaves the counts alone as
// well.
void BackendFaults::Clear(const std::string& operation) {
  std::lock_guard lock(_mutex);
  _failures.erase(operation);
  _replies.erase(operation);
}

void BackendFaults::ClearAll() {
  std::lock_guard lock(_mutex);
  _failures.clear();
  _replies.clear();
  _latency = 0;
}

// Counts before looking anything up, so a call that is made to fail is counted too.
std::optional<int> BackendFaults::FailureFor(const std::string& operation) {
  std::lock_guard lock(_mutex);
  ++_calls[operation];
  if (auto found = _failures.find(operation); found != _failures.end()) return found->second;
  if (auto all = _failures.find("*"); all != _failures.end()) return all->second;
  return std::nullopt;
}

// Looks for the exact name only; a reply stored under "*" is not used for other operations.
std::optional<std::string> BackendFaults::ReplyFor(const std::string& operation) const {
  std::lock_guard lock(_mutex);
  if (auto found = _replies.find(operation); found != _replies.end()) return found->second;
  return std::nullopt;
}

int BackendFaults::Calls(const std::string& operation) const {
  std::lock_guard lock(_mutex);
  const auto found = _calls.find(operation);
  return found == _calls.end() ? 0 : found->second;
}

}  // namespace tilvane::backend
