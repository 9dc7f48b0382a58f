// The web service client's exchange over HTTP or HTTPS (peer verified against the system's certificates),
// on a worker thread: the task ends on the main thread. The request's time-out bounds the whole exchange.
// A failure to connect, a time-out or a broken reply is a network error, never an exception.
#pragma once
#include "server/APIService.h"

namespace tilvane::server {

class HttpApiTransport final : public IApiTransport {
 public:
  static constexpr std::size_t MaxReplyBytes = 4 * 1024 * 1024;

  async::Task<ApiTransportReply> Send(ApiTransportRequest request) override;
  // The exchange itself, on the calling thread.
  static ApiTransportReply Exchange(const ApiTransportRequest& request);
};

}  // namespace tilvane::server
