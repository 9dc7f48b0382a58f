// HTTP requests for downloaded content (HEAD and GET of single files), sent on a worker thread and polled
// from the main thread: a request reports its progress from 0 to 1 while it runs and, once done, its result
// (success, connection error or another error), status, headers and body.
//
// Only http and https URLs are sent; any other scheme fails at once with ProtocolError and no request. Every
// request carries a time-out for the whole exchange and a body limit: expiry is a ConnectionError, a body
// over the limit (declared or received) a DataProcessingError. Peers of https are verified against the
// system's certificates. A status of 400 or more is ProtocolError with the status kept.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/async/CancellationToken.h"

namespace tilvane::services {

enum class HttpResult { InProgress = 0, Success = 1, ConnectionError = 2, ProtocolError = 3, DataProcessingError = 4 };

struct HttpRequestOptions {
  double timeoutSeconds = 30;
  std::size_t maxBodyBytes = 64 * 1024 * 1024;
};

struct HttpResponse {
  HttpResult result = HttpResult::InProgress;
  long status = 0;
  std::string error;
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;

  // The header's value, empty when it is absent; the name in any case.
  std::string Header(const std::string& name) const;
};

// One request in flight. The sender's thread fills it; the main thread reads it once IsDone().
class HttpRequest {
 public:
  bool IsDone() const { return _done.load(std::memory_order_acquire); }
  float Progress() const { return _progress.load(std::memory_order_relaxed); }
  // Valid once IsDone().
  const HttpResponse& Response() const { return _response; }

  // The sender's side.
  void SetProgress(float progress) { _progress.store(progress, std::memory_order_relaxed); }
  void Finish(HttpResponse response);

 private:
  std::atomic<bool> _done{false};
  std::atomic<float> _progress{0};
  HttpResponse _response;
};

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;
  // method "HEAD" or "GET".
  virtual std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                            const HttpRequestOptions& options) = 0;

  // True for a URL that starts with "http://" or "https://" (letters in any case).
  static bool IsWebUrl(const std::string& url);
};

// libcurl, one worker thread per request, adopted by the main scheduler (so shutdown joins it and a
// cancelled worker aborts its transfer).
class CurlHttpClient final : public IHttpClient {
 public:
  std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                    const HttpRequestOptions& options) override;
  // The exchange itself, on the calling thread; a cancelled token aborts the transfer as a connection error.
  static HttpResponse Exchange(const std::string& method, const std::string& url, const HttpRequestOptions& options,
                               HttpRequest* progress = nullptr, async::CancellationToken token = {});
};

}  // namespace tilvane::services
