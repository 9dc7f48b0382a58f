// Serves an authored content folder in process for one base URL, so downloads work without any server:
// HEAD answers with "Content-Length", GET with the file's bytes; a path outside the folder, a folder or a
// missing file is a 404, any other URL a connection error. Requests finish at once, on the main thread.
#pragma once
#include <filesystem>
#include <string>

#include "platform/services/HttpClient.h"

namespace tilvane::services {

class LocalContentHttpClient final : public IHttpClient {
 public:
  // baseUrl ends with "/".
  LocalContentHttpClient(std::string baseUrl, std::filesystem::path folder)
      : _baseUrl(std::move(baseUrl)), _folder(std::move(folder)) {}

  std::shared_ptr<HttpRequest> Send(const std::string& method, const std::string& url,
                                    const HttpRequestOptions& options) override;

 private:
  std::string _baseUrl;
  std::filesystem::path _folder;
};

}  // namespace tilvane::services
