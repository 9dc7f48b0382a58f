/*
 * Answers a request from a folder on disk. The base URL is cut off, the rest is resolved to a
 * canonical path, and a file is served only when that path lies under the folder. Each branch
 * finishes the request before returning it, so callers receive it already done.
 */
#include "platform/services/LocalContentHttpClient.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace tilvane::services {

std::shared_ptr<HttpRequest> LocalContentHttpClient::Send(const std::string& method, const std::string& url,
                                                          const HttpRequestOptions& options) {
  auto request = std::make_shared<HttpRequest>();
  HttpResponse response;
  if (url.rfind(_baseUrl, 0) != 0) {
    response.result = HttpResult::ConnectionError;
    response.error = "no content is served at " + url;
    request->Finish(std::move(response));
    return request;
  }
  std::string relative = url.substr(_baseUrl.size());
  // Drops query and fragment: "a/b.bin?v=2" becomes "a/b.bin". Without either, npos keeps the
  // whole text.
  relative = relative.substr(0, relative.find_first_of("?#"));
  std::error_code error;
  const auto root = std::filesystem::weakly_canonical(_folder, error);
  const auto path = std::filesystem::weakly_canonical(_folder / relative, error);
  // Compares path components, not characters: under the root /content, /content/a uses up the
  // whole root, while /content2/a already differs at its first name.
  const auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  const bool inside = !error && rootEnd == root.end() && !relative.empty();
  if (!inside || !std::filesystem::is_regular_file(path, error)) {
    response.result = HttpResult::ProtocolError;
    response.status = 404;
    response.error = "HTTP/1.1 404";
    request->Finish(std::move(response));
    return request;
  }
  const auto size = std::filesystem::file_size(path, error);
  response.status = 200;
  // Set before the limit check, so an oversized GET still carries the size and status 200 beside
  // its DataProcessingError.
  response.headers["content-length"] = std::to_string(size);
  if (method == "GET") {
    if (size > options.maxBodyBytes) {
      response.result = HttpResult::DataProcessingError;
      response.error = "the reply is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
      request->Finish(std::move(response));
      return request;
    }
    std::ifstream in(path, std::ios::binary);
    response.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  response.result = HttpResult::Success;
  request->Finish(std::move(response));
  return request;
}

}  // namespace tilvane::services
