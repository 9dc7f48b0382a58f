/*
 * Builds requests for a JSON web service, sends them through the transport and turns each reply
 * into a record, nothing or a thrown ApiError. PublicApiRequest drives the path: ToTransport
 * checks and encodes the request before Send, then the status and the body decide the outcome. The
 * transport and the timeout are set by Inject or the constructor and have to be in place before a
 * request.
 */
#include "server/APIService.h"

#include "app/config/SecurityConfig.h"
#include "app/config/Settings.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {

ApiRequest PellionPaths::Request(RequestMethod method, const char* path) {
  ApiRequest request;
  request.Method = method;
  // Joined as they stand: the path constants begin with a slash, so the configured address should
  // not end in one.
  request.EndPoint = app::Settings::RequireString("backend", "configServiceBaseAddress") + path;
  return request;
}

ApiRequest PellionPaths::ServerAddresses() {
  ApiRequest request = Request(RequestMethod::GET, PellionServerAddressURL);
  request.Params["gameId"] = app::Settings::RequireString("backend", "configServiceGameId");
  return request;
}

void APIService::Inject(di::Injector& in) {
  // Both bindings may be absent: without a transport requests fail with ApiError, and without the
  // security settings the timeout keeps its earlier value.
  in.Optional(_transport);
  const app::SecurityConfig* security = nullptr;
  in.Optional(security);
  if (security) _timeoutSeconds = security->NetworkRequestTimeout;
}

std::string APIService::PercentEncode(const std::string& text) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a negative char would index outside the digits. A space (32)
  // becomes %20.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(digits[c >> 4]);
      out.push_back(digits[c & 15]);
    }
  }
  return out;
}

std::string APIService::BuildUrl(const std::string& endPoint, const std::map<std::string, std::string>& params) {
  std::string url = endPoint;
  bool first = true;
  // The map yields its keys in sorted order, so equal parameters give equal URLs, such as
  // ?a=x%20y&b=1.
  for (const auto& [key, value] : params) {
    url += first ? "?" : "&";
    url += PercentEncode(key) + "=" + PercentEncode(value);
    first = false;
  }
  return url;
}

ApiTransportRequest APIService::ToTransport(const ApiRequest& request, int timeoutSeconds) {
  ApiTransportRequest out;
  switch (request.Method) {
    // A body set on a GET request is dropped here.
    case RequestMethod::GET: out.Method = "GET"; break;
    case RequestMethod::POST: out.Method = "POST"; out.Body = request.Body; break;
    case RequestMethod::PUT: out.Method = "PUT"; out.Body = request.Body; break;
    default: throw std::out_of_range("[APIService]: request method " + std::to_string(static_cast<int>(request.Method)));
  }
  out.Url = BuildUrl(request.EndPoint, request.Params);
  for (const auto& [name, value] : request.Headers) {
    if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) {
      throw std::invalid_argument("[APIService]: the header " + name + " holds a line break");
    }
    out.Headers[name] = value;
  }
  // Set after the caller's headers, so it replaces a Content-Type given under this same spelling.
  out.Headers["Content-Type"] = "application/json";
  out.TimeoutSeconds = timeoutSeconds;
  return out;
}

ApiError APIService::ToError(const std::string& body) {
  const auto parsed = json::Parse(body);
  if (parsed && parsed->is_object()) {
    const json::Json* data = json::Find(*parsed, "data");
    std::string raw = data == nullptr ? "" : data->is_string() ? data->get<std::string>() : json::Dump(*data);
    std::string status;
    // Keeps the digits and joins them: a `data` of "E4-04" gives the status "404".
    for (char c : raw)
      if (c >= '0' && c <= '9') status.push_back(c);
    return ApiError(json::GetString(*parsed, "msg"), status);
  }
  return ApiError("No Response Received", "400");
}

async::Task<std::optional<ApiResponse>> APIService::PublicApiRequest(ApiRequest request, bool) {
  // Comes before the transport check, so a bad method or header is reported even when no transport
  // is bound.
  const ApiTransportRequest outgoing = ToTransport(request, _timeoutSeconds);
  if (_transport == nullptr) throw ApiError("No Response Received", "400");
  const ApiTransportReply reply = co_await _transport->Send(outgoing);
  // Statuses 200 to 399 count as success. A network error also goes through ToError, which falls
  // back to a fixed message when the body is no JSON object.
  if (reply.NetworkError || reply.Status >= 400 || reply.Status < 200) throw ToError(reply.Body);
  if (reply.Body.empty()) co_return std::nullopt;
  const auto parsed = json::Parse(reply.Body);
  if (!parsed || !parsed->is_object()) throw ApiError("No Response Received", "400");
  ApiResponse response;
  const json::Json* data = json::Find(*parsed, "data");
  // Dumped as JSON text, so a string value keeps its quotes.
  response.data = data ? json::Dump(*data) : "null";
  response.msg = json::GetString(*parsed, "msg");
  co_return response;
}

}  // namespace tilvane::server
