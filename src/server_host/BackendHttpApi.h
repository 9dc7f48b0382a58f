// The backend's public HTTP API over an embedded backend: one request in, one reply out, no network. The
// server key guards authentication (HTTP basic auth with the key as the user name); every other call
// carries a session token that the backend checks, except an RPC made with the HTTP key ("?http_key="),
// the server-to-server form, which only an HTTP key that is set lets in. Bad requests are 400 with the
// protocol's JSON error; internal errors are 500 without their details. Thread-safe, as the backend is.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server_host {

struct ApiRequest {
  std::string method;
  std::string target;  // path and query
  std::string authorization;
  std::string body;
};

struct ApiReply {
  int status = 200;
  std::string body;
};

class BackendHttpApi {
 public:
  // An empty HTTP key refuses every call made with one.
  BackendHttpApi(backend::EmbeddedBackend& backend, std::string serverKey, std::string httpKey = {});

  ApiReply Handle(const ApiRequest& request) const;
  // The session token of a "Bearer" header, or empty.
  static std::string BearerToken(std::string_view authorization);
  // The path and the decoded query parameters (a repeated name keeps every value, in order).
  static std::string SplitTarget(std::string_view target, std::multimap<std::string, std::string>& query);
  static std::string Unescape(std::string_view text);

 private:
  bool ServerKeyMatches(std::string_view authorization) const;
  bool HttpKeyMatches(std::string_view key) const;

  backend::EmbeddedBackend& _backend;
  std::string _serverKey;
  std::string _httpKey;
};

}  // namespace tilvane::server_host
