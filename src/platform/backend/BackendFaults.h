// Faults a test injects into the embedded backend's client, by operation name: "rpc/<id>",
// "authenticate/custom", "authenticate/device", "authenticate/email", "authenticate/google",
// "link/<kind>", "unlink/<kind>", "session/refresh", "storage/write", "storage/read", "storage/list",
// "storage/delete", "account/get", "account/update", "users/get", "notifications/list",
// "notifications/delete", "channel/messages", "socket/connect", "socket/join", "socket/send", or "*" for
// every operation. A name's own entry wins over "*".
//
// Latency is game time (it passes as the engine's frames run, so a test drives it with its clock). The
// socket is dropped through the backend itself (EmbeddedBackend::DropSockets).
#pragma once
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace tilvane::backend {

class BackendFaults {
 public:
  void SetLatency(double seconds);
  double Latency() const;

  // The call gets no reply (ApiResponseException with status -1).
  void Refuse(const std::string& operation);
  // The call is answered with this HTTP status.
  void FailWith(const std::string& operation, int status);
  // An RPC's reply payload is replaced by this text (to send broken or oversized replies).
  void ReplyWith(const std::string& operation, std::string payload);
  void Clear(const std::string& operation);
  void ClearAll();

  // For the client: the status to fail with, if any, and the reply to send instead. Counts the call.
  std::optional<int> FailureFor(const std::string& operation);
  std::optional<std::string> ReplyFor(const std::string& operation) const;
  // How many calls of the operation reached the client.
  int Calls(const std::string& operation) const;

 private:
  mutable std::mutex _mutex;
  double _latency = 0;
  std::map<std::string, int> _failures;
  std::map<std::string, std::string> _replies;
  std::map<std::string, int> _calls;
};

}  // namespace tilvane::backend
