// The error of a backend call that reached no answer or an answer that says no. `StatusCode` is the HTTP
// status of the reply (401 unauthorised, 404 not found, 409 conflict, ...), or -1 when no reply came
// (refused, timed out, cut off). `GrpcStatusCode` is the protocol's own code when the reply had one.
// The message names the operation and never carries credentials or payloads.
#pragma once
#include <stdexcept>
#include <string>

namespace tilvane::backend {

class ApiResponseException : public std::runtime_error {
 public:
  static constexpr int NoReply = -1;

  ApiResponseException(int statusCode, const std::string& message, int grpcStatusCode = 0)
      : std::runtime_error(message), StatusCode(statusCode), GrpcStatusCode(grpcStatusCode) {}

  int StatusCode;
  int GrpcStatusCode;
};

}  // namespace tilvane::backend
