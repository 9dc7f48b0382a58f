#include "server_host/BackendHttpApi.h"

#include <openssl/crypto.h>

#include <charconv>
#include <functional>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireJson.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server_host {

using backend::ApiResponseException;
using backend::wire::Reader;
using backend::wire::Side;
using Query = std::multimap<std::string, std::string>;

namespace {

[[noreturn]] void Refuse(int status, int grpc, const std::string& message) {
  throw ApiResponseException(status, message, grpc);
}

std::string First(const Query& query, const std::string& name) {
  const auto found = query.find(name);
  return found == query.end() ? std::string() : found->second;
}

std::vector<std::string> All(const Query& query, const std::string& name) {
  std::vector<std::string> values;
  for (auto [it, end] = query.equal_range(name); it != end; ++it) values.push_back(it->second);
  return values;
}

bool Flag(const Query& query, const std::string& name, bool fallback) {
  const std::string value = First(query, name);
  if (value.empty()) return fallback;
  if (value == "true") return true;
  if (value == "false") return false;
  Refuse(400, 3, "Query parameter \"" + name + "\" must be true or false");
}

int Number(const Query& query, const std::string& name, int fallback) {
  const std::string value = First(query, name);
  if (value.empty()) return fallback;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    Refuse(400, 3, "Query parameter \"" + name + "\" must be a whole number");
  return number;
}

json::Json Body(const ApiRequest& request, const std::string& operation) {
  if (request.body.empty()) return json::Json::object();
  return backend::wire::ParseObject(request.body, operation, Side::Server);
}

ApiReply Json(const json::Json& body) { return {200, json::Dump(body)}; }

}  // namespace

BackendHttpApi::BackendHttpApi(backend::EmbeddedBackend& backend, std::string serverKey)
    : _backend(backend), _serverKey(std::move(serverKey)) {}

std::string BackendHttpApi::Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%') {
      int value = 0;
      const auto [end, error] =
          i + 2 < text.size() ? std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16)
                              : std::from_chars_result{text.data(), std::errc::invalid_argument};
      if (error != std::errc() || end != text.data() + i + 3) Refuse(400, 3, "Bad percent-encoding in the URL");
      out.push_back(static_cast<char>(value));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string BackendHttpApi::SplitTarget(std::string_view target, Query& query) {
  const auto mark = target.find('?');
  std::string_view rest = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    const auto eq = pair.find('=');
    query.emplace(Unescape(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1)));
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
  }
  return std::string(target.substr(0, mark));
}

std::string BackendHttpApi::BearerToken(std::string_view authorization) {
  constexpr std::string_view prefix = "Bearer ";
  if (!authorization.starts_with(prefix)) return {};
  return std::string(authorization.substr(prefix.size()));
}

bool BackendHttpApi::ServerKeyMatches(std::string_view authorization) const {
  constexpr std::string_view prefix = "Basic ";
  if (!authorization.starts_with(prefix)) return false;
  const auto decoded = crypto::Base64::Decode(authorization.substr(prefix.size()));
  if (!decoded) return false;
  const std::string text = crypto::ToString(*decoded);
  const std::string user = text.substr(0, text.find(':'));
  return user.size() == _serverKey.size() && CRYPTO_memcmp(user.data(), _serverKey.data(), user.size()) == 0;
}

ApiReply BackendHttpApi::Handle(const ApiRequest& request) const {
  try {
    Query query;
    const std::string path = SplitTarget(request.target, query);
    const std::string& method = request.method;
    const std::string token = BearerToken(request.authorization);
    const auto needToken = [&] {
      if (token.empty()) Refuse(401, 16, "Auth token required");
    };

    if (path.starts_with("/v2/account/authenticate/") || path == "/v2/account/session/refresh") {
      if (method != "POST") Refuse(405, 12, "Method not allowed");
      if (!ServerKeyMatches(request.authorization)) Refuse(401, 16, "Server key invalid");
      const json::Json body = Body(request, path);
      const Reader account(body, path, Side::Server);
      const bool create = Flag(query, "create", true);
      const std::string username = First(query, "username");
      backend::Session session;
      if (path == "/v2/account/session/refresh") {
        session = _backend.SessionRefresh(account.RequireString("token"));
      } else {
        const std::string kind = path.substr(std::string("/v2/account/authenticate/").size());
        if (kind == "custom") session = _backend.AuthenticateCustom(account.RequireString("id"), username, create);
        else if (kind == "device") session = _backend.AuthenticateDevice(account.RequireString("id"), username, create);
        else if (kind == "email")
          session = _backend.AuthenticateEmail(account.RequireString("email"), account.RequireString("password"),
                                               username, create);
        else if (kind == "google") session = _backend.AuthenticateGoogle(account.RequireString("token"), username, create);
        else Refuse(404, 5, "Unknown authentication kind");
      }
      return Json(backend::wire::ToJson(session));
    }

    if (path.starts_with("/v2/account/link/") || path.starts_with("/v2/account/unlink/")) {
      if (method != "POST") Refuse(405, 12, "Method not allowed");
      needToken();
      const bool link = path.starts_with("/v2/account/link/");
      const std::string kind = path.substr(path.rfind('/') + 1);
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      if (kind == "custom") link ? _backend.LinkCustom(token, r.RequireString("id")) : _backend.UnlinkCustom(token, r.RequireString("id"));
      else if (kind == "device") link ? _backend.LinkDevice(token, r.RequireString("id")) : _backend.UnlinkDevice(token, r.RequireString("id"));
      else if (kind == "email")
        link ? _backend.LinkEmail(token, r.RequireString("email"), r.RequireString("password"))
             : _backend.UnlinkEmail(token, r.RequireString("email"), r.RequireString("password"));
      else if (kind == "google") link ? _backend.LinkGoogle(token, r.RequireString("token")) : _backend.UnlinkGoogle(token, r.RequireString("token"));
      else Refuse(404, 5, "Unknown account kind");
      return Json(json::Json::object());
    }

    if (path.starts_with("/v2/rpc/")) {
      needToken();
      const std::string id = Unescape(path.substr(std::string("/v2/rpc/").size()));
      std::string payload = First(query, "payload");
      if (method == "POST" && !request.body.empty()) {
        // The body is the payload as one JSON string.
        const auto parsed = json::Parse(request.body);
        if (!parsed || !parsed->is_string()) Refuse(400, 3, "RPC body must be a JSON string");
        payload = parsed->get<std::string>();
      } else if (method != "POST" && method != "GET") {
        Refuse(405, 12, "Method not allowed");
      }
      const backend::RpcResult result = _backend.Rpc(token, id, payload);
      return Json({{"id", result.Id}, {"payload", result.Payload}});
    }

    if (path == "/v2/account") {
      needToken();
      if (method == "GET") return Json(backend::wire::ToJson(_backend.GetAccount(token)));
      if (method != "PUT") Refuse(405, 12, "Method not allowed");
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      const auto optional = [&](const char* field) -> std::optional<std::string> {
        if (!r.Has(field)) return std::nullopt;
        return r.String(field);
      };
      _backend.UpdateAccount(token, optional("username"), optional("display_name"), optional("avatar_url"));
      return Json(json::Json::object());
    }

    if (path == "/v2/user" && method == "GET") {
      needToken();
      json::Json users = json::Json::array();
      for (const auto& user : _backend.GetUsers(token, All(query, "ids"), All(query, "usernames")))
        users.push_back(backend::wire::ToJson(user));
      return Json({{"users", users}});
    }

    if (path == "/v2/storage" && (method == "PUT" || method == "POST")) {
      needToken();
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      if (method == "PUT") {
        std::vector<backend::StorageObjectWrite> writes;
        for (const auto& object : r.Array("objects")) writes.push_back(backend::wire::ReadStorageObjectWrite(object));
        json::Json acks = json::Json::array();
        for (const auto& ack : _backend.WriteStorageObjects(token, writes)) acks.push_back(backend::wire::ToJson(ack));
        return Json({{"acks", acks}});
      }
      std::vector<backend::StorageObjectId> ids;
      for (const auto& id : r.Array("object_ids")) ids.push_back(backend::wire::ReadStorageObjectId(id));
      json::Json objects = json::Json::array();
      for (const auto& object : _backend.ReadStorageObjects(token, ids)) objects.push_back(backend::wire::ToJson(object));
      return Json({{"objects", objects}});
    }

    if (path == "/v2/storage/delete" && method == "PUT") {
      needToken();
      const json::Json body = Body(request, path);
      std::vector<backend::StorageObjectId> ids;
      for (const auto& id : Reader(body, path, Side::Server).Array("object_ids"))
        ids.push_back(backend::wire::ReadStorageObjectId(id));
      _backend.DeleteStorageObjects(token, ids);
      return Json(json::Json::object());
    }

    if (path.starts_with("/v2/storage/") && method == "GET") {
      needToken();
      const std::string collection = Unescape(path.substr(std::string("/v2/storage/").size()));
      const auto list = _backend.ListStorageObjects(token, collection, First(query, "user_id"),
                                                    Number(query, "limit", 10), First(query, "cursor"));
      json::Json objects = json::Json::array();
      for (const auto& object : list.Objects) objects.push_back(backend::wire::ToJson(object));
      json::Json reply = {{"objects", objects}};
      if (!list.Cursor.empty()) reply["cursor"] = list.Cursor;
      return Json(reply);
    }

    if (path == "/v2/notification") {
      needToken();
      if (method == "DELETE") {
        _backend.DeleteNotifications(token, All(query, "ids"));
        return Json(json::Json::object());
      }
      if (method != "GET") Refuse(405, 12, "Method not allowed");
      const auto list = _backend.ListNotifications(token, Number(query, "limit", 1), First(query, "cacheable_cursor"));
      json::Json notifications = json::Json::array();
      for (const auto& n : list.Notifications) notifications.push_back(backend::wire::ToJson(n));
      return Json({{"notifications", notifications}, {"cacheable_cursor", list.CacheableCursor}});
    }

    if (path.starts_with("/v2/channel/") && method == "GET") {
      needToken();
      const std::string channelId = Unescape(path.substr(std::string("/v2/channel/").size()));
      const auto list = _backend.ListChannelMessages(token, channelId, Number(query, "limit", 10),
                                                     Flag(query, "forward", true), First(query, "cursor"));
      json::Json messages = json::Json::array();
      for (const auto& m : list.Messages) messages.push_back(backend::wire::ToJson(m));
      json::Json reply = {{"messages", messages}};
      if (!list.NextCursor.empty()) reply["next_cursor"] = list.NextCursor;
      return Json(reply);
    }

    Refuse(404, 5, "Not found");
  } catch (const ApiResponseException& e) {
    const int status = e.StatusCode >= 400 && e.StatusCode < 600 ? e.StatusCode : 500;
    return {status, json::Dump(backend::wire::ErrorBody(e.GrpcStatusCode ? e.GrpcStatusCode : 13, e.what()))};
  } catch (const std::exception&) {
    return {500, json::Dump(backend::wire::ErrorBody(13, "Internal error"))};
  }
}

}  // namespace tilvane::server_host
