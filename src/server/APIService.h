// A small client for JSON web services (the makers' config service): a request is an end point, query
// parameters, headers and a body; the reply is a `data` / `msg` record or an error with the service's
// message and status. No game flow calls it: the live configuration comes from backend storage. The
// exchange itself goes through IApiTransport, so the service runs against a test's loopback server.
//
// Outside text never shapes the request: query keys and values are percent-encoded, and a header value
// holding CR or LF is refused before anything is sent.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/async/Task.h"

namespace tilvane::app {
struct SecurityConfig;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

enum class RequestMethod { GET = 0, POST = 1, PUT = 2 };

struct ApiRequest {
  RequestMethod Method = RequestMethod::GET;
  std::string EndPoint;
  std::string Body;
  std::map<std::string, std::string> Params;
  std::map<std::string, std::string> Headers;
};

struct ApiResponse {
  std::string data;  // the JSON text of the reply's `data`, "null" when it has none
  std::string msg;
};

// The service's failure: its message and the digits of its `data` as "status".
class ApiError : public std::runtime_error {
 public:
  ApiError(const std::string& message, std::string status) : std::runtime_error(message), Status(std::move(status)) {}
  std::string Status;
};

// The paths of the makers' config service, relative to its base address. The address and the game's id in
// that service are settings (settings/backend.json: configServiceBaseAddress, configServiceGameId).
struct PellionPaths {
  static constexpr const char* PellionInfoURL = "/info";
  static constexpr const char* PellionUseGiftCodeURL = "/gift-code/player/use";
  static constexpr const char* PellionServerAddressURL = "/server-address/get-all";

  // A request of `path` at the configured base address; std::runtime_error when the setting is missing.
  static ApiRequest Request(RequestMethod method, const char* path);
  // The list of the game's server addresses, for the configured game id.
  static ApiRequest ServerAddresses();
};

struct ApiTransportRequest {
  std::string Method;  // "GET", "POST", "PUT"
  std::string Url;
  std::string Body;
  std::map<std::string, std::string> Headers;
  int TimeoutSeconds = 0;
};

struct ApiTransportReply {
  bool NetworkError = false;
  int Status = 0;
  std::string Body;
};

class IApiTransport {
 public:
  virtual ~IApiTransport() = default;
  virtual async::Task<ApiTransportReply> Send(ApiTransportRequest request) = 0;
};

class APIService {
 public:
  APIService() = default;
  APIService(IApiTransport& transport, int timeoutSeconds) : _transport(&transport), _timeoutSeconds(timeoutSeconds) {}
  void Inject(di::Injector& in);

  // The reply's record (none for an empty body). Throws ApiError for a failed exchange,
  // std::out_of_range for a method outside the three, std::invalid_argument for a header value with a
  // line break.
  async::Task<std::optional<ApiResponse>> PublicApiRequest(ApiRequest request, bool warnNoInternet = false);

  static std::string BuildUrl(const std::string& endPoint, const std::map<std::string, std::string>& params);
  static std::string PercentEncode(const std::string& text);

 private:
  static ApiTransportRequest ToTransport(const ApiRequest& request, int timeoutSeconds);
  static ApiError ToError(const std::string& body);

  IApiTransport* _transport = nullptr;
  int _timeoutSeconds = 0;
};

}  // namespace tilvane::server
