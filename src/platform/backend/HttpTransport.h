// One HTTP exchange with the backend server, over TCP or TLS (peer verified against the system's
// certificates). Runs on a worker thread, never on the main thread; `timeoutSeconds` bounds the whole
// exchange, from connecting to the last byte of the reply. A failure to connect, a time-out or a
// reply larger than the limit is ApiResponseException with status -1 naming the operation.
#pragma once
#include <cstddef>
#include <string>

#include "platform/backend/ServerAddress.h"

namespace tilvane::backend {

struct HttpReply {
  int Status = 0;
  std::string Body;
};

struct HttpRequest {
  std::string Method;  // "GET", "POST", "PUT", "DELETE"
  std::string Target;  // path and query
  std::string Body;
  std::string Authorization;  // the whole header value
};

class HttpTransport {
 public:
  static HttpReply Send(const ServerAddress& address, const HttpRequest& request, double timeoutSeconds,
                        std::size_t maxBodyBytes, const std::string& operation);
  // Percent-encodes a path segment or query value.
  static std::string Escape(const std::string& text);
};

}  // namespace tilvane::backend
