/*
 * Runs HTTP exchanges through libcurl. Send puts a blocking Exchange on a worker thread; Exchange
 * lends a Transfer on its own stack to the body, header and progress callbacks, which fill the
 * response and can stop the transfer. The finished response is then moved into the shared
 * HttpRequest, whose atomic flag publishes it to the polling thread.
 */
#include "platform/services/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/async/Scheduler.h"
#include "platform/async/Worker.h"

namespace tilvane::services {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for the negative values a signed
// char gives above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Borrows its pointers, so it is valid only while curl_easy_perform runs. tooLarge records why a
// transfer was stopped, which curl's error code alone would not tell.
struct Transfer {
  HttpResponse* response;
  const HttpRequestOptions* options;
  HttpRequest* progress;
  async::CancellationToken token;
  bool tooLarge = false;
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t bytes = size * count;
  // Checked before appending, so the body never passes the limit: with 8 bytes held and a limit of
  // 10, a chunk of 2 is kept and a chunk of 3 is refused whole.
  if (transfer.response->body.size() + bytes > transfer.options->maxBodyBytes) {
    transfer.tooLarge = true;
    return 0;  // aborts the transfer
  }
  transfer.response->body.append(data, bytes);
  return bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& response = *static_cast<Transfer*>(user)->response;
  const std::size_t bytes = size * count;
  const std::string line(data, bytes);
  if (line.rfind("HTTP/", 0) == 0) response.headers.clear();  // a new reply (after a redirect or "100 Continue")
  const auto colon = line.find(':');
  if (colon != std::string::npos) response.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
  return bytes;
}

int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
  auto& transfer = *static_cast<Transfer*>(user);
  // A nonzero return makes curl abort. curl also calls this while no data arrives, so a stalled
  // transfer can still be cancelled.
  if (transfer.token.IsCancellationRequested()) return 1;
  // Stops a reply by its declared length before the body is read. The total is 0 while the length
  // is unknown, and then OnBody alone enforces the limit.
  if (total > 0 && static_cast<std::uint64_t>(total) > transfer.options->maxBodyBytes) {
    transfer.tooLarge = true;
    return 1;
  }
  if (transfer.progress && total > 0)
    transfer.progress->SetProgress(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)));
  return 0;
}

}  // namespace

std::string HttpResponse::Header(const std::string& name) const {
  const auto found = headers.find(Lower(name));
  return found == headers.end() ? std::string() : found->second;
}

void HttpRequest::Finish(HttpResponse response) {
  _response = std::move(response);
  if (_response.result == HttpResult::Success) SetProgress(1);
  // Must stay last: the release store pairs with the acquire in IsDone(), so a thread that sees
  // true also sees the whole response.
  _done.store(true, std::memory_order_release);
}

bool IHttpClient::IsWebUrl(const std::string& url) {
  const std::string start = Lower(url.substr(0, 8));
  return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

HttpResponse CurlHttpClient::Exchange(const std::string& method, const std::string& url,
                                      const HttpRequestOptions& options, HttpRequest* progress,
                                      async::CancellationToken token) {
  HttpResponse response;
  if (!IsWebUrl(url)) {
    response.result = HttpResult::ProtocolError;
    response.error = "only http and https addresses are fetched";
    return response;
  }
  // A static local is initialized once even when several workers arrive together. A failed start
  // is remembered too, so later exchanges end in ConnectionError.
  static const bool initialized = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  CURL* curl = initialized ? curl_easy_init() : nullptr;
  if (!curl) {
    response.result = HttpResult::ConnectionError;
    response.error = "the HTTP client could not start";
    return response;
  }
  Transfer transfer{&response, &options, progress, std::move(token)};
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "tilvane");
  // curl reads a time-out of 0 as no limit, so the floor turns zero or negative seconds into 1 ms;
  // 2.5 seconds become 2500.
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001, options.timeoutSeconds) * 1000));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  // curl leaves progress calls off by default; without this line OnProgress would not run and
  // cancellation would go unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  if (method == "HEAD") curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);

  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_easy_cleanup(curl);

  // Tested before the curl code, because stopping an oversized reply also makes curl report an
  // error, which would otherwise pass for a ConnectionError.
  if (transfer.tooLarge) {
    response.result = HttpResult::DataProcessingError;
    response.error = "the reply is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    response.body.clear();
  } else if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    response.error = errorText[0] ? errorText : curl_easy_strerror(code);
    response.body.clear();
  } else if (response.status >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = "HTTP/1.1 " + std::to_string(response.status);
  } else {
    response.result = HttpResult::Success;
  }
  return response;
}

std::shared_ptr<HttpRequest> CurlHttpClient::Send(const std::string& method, const std::string& url,
                                                  const HttpRequestOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  if (!IsWebUrl(url)) {
    request->Finish(Exchange(method, url, options));  // refused without a request
    return request;
  }
  auto worker = std::make_unique<async::Worker>();
  // The lambda owns copies of its inputs and a share of the request, so the caller may drop its
  // own while the transfer runs.
  worker->Start([request, method, url, options](async::CancellationToken token) {
    request->Finish(Exchange(method, url, options, request.get(), token));
  });
  async::Scheduler::Main().AdoptWorker(std::move(worker));
  return request;
}

}  // namespace tilvane::services
