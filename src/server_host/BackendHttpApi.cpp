/*
 * Turns one HTTP request into calls on the embedded backend and its result into a JSON reply.
 * Handle splits the target into a path and decoded query parameters, takes the bearer token, then
 * tries the routes in order; paths it does not know go to the tournament handler, then the group
 * handler, and end as 404. Helpers report bad input by throwing through Refuse, and the two catch
 * blocks at the end of Handle turn exceptions into error replies. Handle changes no member of its
 * own, so what lasts between requests lives in the backend.
 */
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
#include "server_host/HttpQuery.h"
#include "server_host/BackendHttpGroups.h"
#include "server_host/BackendHttpTournaments.h"

namespace tilvane::server_host {

using backend::ApiResponseException;
using backend::wire::Reader;
using backend::wire::Side;
using http::First;
using http::Query;
using http::Refuse;

namespace {

// Equal names sit together in a multimap in the order they were added, so "ids=a&ids=b" gives a,
// then b. A name that is not present gives an empty list.
std::vector<std::string> All(const Query& query, const std::string& name) {
  std::vector<std::string> values;
  for (auto [it, end] = query.equal_range(name); it != end; ++it) values.push_back(it->second);
  return values;
}

// An empty value counts as not given and takes the fallback. Only the exact lower-case words pass,
// so "True" or "1" is a 400. The function ends without a return there and relies on Refuse not
// coming back.
bool Flag(const Query& query, const std::string& name, bool fallback) {
  const std::string value = First(query, name);
  if (value.empty()) return fallback;
  if (value == "true") return true;
  if (value == "false") return false;
  Refuse(400, 3, "Query parameter \"" + name + "\" must be true or false");
}

// Parsing must stop exactly at the end of the value. For "50x" from_chars reads 50 but stops at
// the x, so it is refused, as is a number too large for an int. A minus sign is accepted, so range
// checks are left to the backend.
int Number(const Query& query, const std::string& name, int fallback) {
  const std::string value = First(query, name);
  if (value.empty()) return fallback;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    Refuse(400, 3, "Query parameter \"" + name + "\" must be a whole number");
  return number;
}

// An empty body reads as an empty object, so a call whose fields are all optional needs no body.
json::Json Body(const ApiRequest& request, const std::string& operation) {
  if (request.body.empty()) return json::Json::object();
  return backend::wire::ParseObject(request.body, operation, Side::Server);
}

ApiReply Json(const json::Json& body) { return {200, json::Dump(body)}; }

}  // namespace

BackendHttpApi::BackendHttpApi(backend::EmbeddedBackend& backend, std::string serverKey, std::string httpKey)
    : _backend(backend), _serverKey(std::move(serverKey)), _httpKey(std::move(httpKey)) {}

// Decodes one query part or path segment: "a+b%21" becomes "a b!". It must run after the text has
// been split at its separators, or an encoded '&', '=' or '/' inside a value would be taken for a
// separator.
std::string BackendHttpApi::Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out.push_back(' ');
    } else if (text[i] == '%') {
      int value = 0;
      // Two characters must follow the '%'. When they do not, the made-up error result sends the
      // case to the same refusal as bad digits, without reading past the end.
      const auto [end, error] =
          i + 2 < text.size() ? std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16)
                              : std::from_chars_result{text.data(), std::errc::invalid_argument};
      // Both digits must be consumed: "%4G" parses as 4 but stops one character short, so it is
      // refused.
      if (error != std::errc() || end != text.data() + i + 3) Refuse(400, 3, "Bad percent-encoding in the URL");
      out.push_back(static_cast<char>(value));
      // Skips the two digits; the loop's own increment steps over the '%'.
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// The path is returned still encoded, so that Handle can match and cut it at real slashes and
// decode only the segment it needs. In "/p?a=1&a=2&b" the query gets a=1, a=2 and b with an empty
// value.
std::string BackendHttpApi::SplitTarget(std::string_view target, Query& query) {
  const auto mark = target.find('?');
  std::string_view rest = mark == std::string_view::npos ? std::string_view() : target.substr(mark + 1);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view pair = rest.substr(0, amp);
    // Only the first '=' separates, so later ones stay in the value: "cursor=ab==" gives "ab==".
    const auto eq = pair.find('=');
    query.emplace(Unescape(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Unescape(pair.substr(eq + 1)));
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
  }
  return std::string(target.substr(0, mark));
}

// The scheme is matched exactly, with its case and single space. A "Basic" header gives an empty
// token, which needToken in Handle then refuses.
std::string BackendHttpApi::BearerToken(std::string_view authorization) {
  constexpr std::string_view prefix = "Bearer ";
  if (!authorization.starts_with(prefix)) return {};
  return std::string(authorization.substr(prefix.size()));
}

namespace {
// An unset key matches nothing; without the first test an empty given key would equal it. The
// lengths must agree before CRYPTO_memcmp, which reads key.size() bytes from both sides and takes
// the same time wherever they differ.
bool SameKey(std::string_view given, const std::string& key) {
  return !key.empty() && given.size() == key.size() && CRYPTO_memcmp(given.data(), key.data(), key.size()) == 0;
}
}  // namespace

// The decoded text has the form "key:password". What follows the first colon is ignored, and text
// without a colon is compared whole. A server key that itself contains a colon can therefore never
// match.
bool BackendHttpApi::ServerKeyMatches(std::string_view authorization) const {
  constexpr std::string_view prefix = "Basic ";
  if (!authorization.starts_with(prefix)) return false;
  const auto decoded = crypto::Base64::Decode(authorization.substr(prefix.size()));
  if (!decoded) return false;
  const std::string text = crypto::ToString(*decoded);
  return SameKey(text.substr(0, text.find(':')), _serverKey);
}

bool BackendHttpApi::HttpKeyMatches(std::string_view key) const { return SameKey(key, _httpKey); }

ApiReply BackendHttpApi::Handle(const ApiRequest& request) const {
  try {
    Query query;
    const std::string path = SplitTarget(request.target, query);
    const std::string& method = request.method;
    const std::string token = BearerToken(request.authorization);
    const auto needToken = [&] {
      if (token.empty()) Refuse(401, 16, "Auth token required");
    };

    // These calls come before a session exists, so they check the server key instead of a token.
    // The key is checked before the body is parsed, so a caller without it gets a 401 whatever the
    // body holds.
    if (path.starts_with("/v2/account/authenticate/") || path == "/v2/account/session/refresh") {
      if (method != "POST") Refuse(405, 12, "Method not allowed");
      if (!ServerKeyMatches(request.authorization)) Refuse(401, 16, "Server key invalid");
      const json::Json body = Body(request, path);
      const Reader account(body, path, Side::Server);
      if (path == "/v2/account/session/refresh")
        return Json(backend::wire::ToJson(
            _backend.SessionRefresh(account.RequireString("token"), backend::wire::ReadVars(account, "vars"))));
      const auto kind = backend::CredentialKindNamed(path.substr(std::string("/v2/account/authenticate/").size()));
      if (!kind) Refuse(404, 5, "Unknown authentication kind");
      const backend::Credential credential = backend::wire::ReadCredential(*kind, account);
      // The create flag defaults to true when the query does not give it.
      return Json(backend::wire::ToJson(_backend.Authenticate(credential, First(query, "username"), Flag(query, "create", true))));
    }

    if (path == "/v2/session/logout") {
      if (method != "POST") Refuse(405, 12, "Method not allowed");
      needToken();
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      _backend.SessionLogout(token, r.String("token"), r.String("refresh_token"));
      return Json(json::Json::object());
    }

    if (path.starts_with("/v2/account/link/") || path.starts_with("/v2/account/unlink/")) {
      if (method != "POST") Refuse(405, 12, "Method not allowed");
      needToken();
      const bool link = path.starts_with("/v2/account/link/");
      // The kind is the text after the last slash, which serves both the link and the unlink
      // prefix without measuring either.
      const auto kind = backend::CredentialKindNamed(path.substr(path.rfind('/') + 1));
      if (!kind) Refuse(404, 5, "Unknown account kind");
      const json::Json body = Body(request, path);
      const backend::Credential credential = backend::wire::ReadCredential(*kind, Reader(body, path, Side::Server));
      link ? _backend.Link(token, credential) : _backend.Unlink(token, credential);
      return Json(json::Json::object());
    }

    if (path.starts_with("/v2/rpc/")) {
      const std::string id = Unescape(path.substr(std::string("/v2/rpc/").size()));
      // The presence of the parameter picks the form of the call, not its value. An empty
      // "http_key=" is therefore still checked as a key and refused, even when a valid session
      // token comes with it.
      const bool withHttpKey = query.contains("http_key");
      if (withHttpKey && !HttpKeyMatches(First(query, "http_key"))) Refuse(401, 16, "HTTP key invalid");
      if (!withHttpKey) needToken();
      // The query's payload serves GET and a POST without a body; a POST body replaces it.
      std::string payload = First(query, "payload");
      if (method == "POST" && !request.body.empty()) {
        // The body is the payload as one JSON string.
        const auto parsed = json::Parse(request.body);
        if (!parsed || !parsed->is_string()) Refuse(400, 3, "RPC body must be a JSON string");
        payload = parsed->get<std::string>();
      } else if (method != "POST" && method != "GET") {
        Refuse(405, 12, "Method not allowed");
      }
      const backend::RpcResult result = withHttpKey ? _backend.RpcWithHttpKey(id, payload) : _backend.Rpc(token, id, payload);
      return Json({{"id", result.Id}, {"payload", result.Payload}});
    }

    if (path == "/v2/account") {
      needToken();
      if (method == "GET") return Json(backend::wire::ToJson(_backend.GetAccount(token)));
      if (method == "DELETE") {
        _backend.DeleteAccount(token);
        return Json(json::Json::object());
      }
      if (method != "PUT") Refuse(405, 12, "Method not allowed");
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      // Keeps an absent field apart from one sent as empty text: the backend receives nullopt for
      // the first and a string for the second.
      const auto optional = [&](const char* field) -> std::optional<std::string> {
        if (!r.Has(field)) return std::nullopt;
        return r.String(field);
      };
      _backend.UpdateAccount(token, optional("username"), optional("display_name"), optional("avatar_url"));
      return Json(json::Json::object());
    }

    if (path == "/v2/user" && method == "GET") {
      needToken();
      return Json({{"users", backend::wire::ToJsonList(_backend.GetUsers(token, All(query, "ids"), All(query, "usernames")))}});
    }

    // The method picks the operation on this path: PUT writes objects, and POST reads the ones
    // listed in the body.
    if (path == "/v2/storage" && (method == "PUT" || method == "POST")) {
      needToken();
      const json::Json body = Body(request, path);
      const Reader r(body, path, Side::Server);
      if (method == "PUT") {
        const auto writes = backend::wire::ReadList<backend::StorageObjectWrite>(r, "objects");
        return Json({{"acks", backend::wire::ToJsonList(_backend.WriteStorageObjects(token, writes))}});
      }
      auto ids = backend::wire::ReadList<backend::StorageObjectId>(r, "object_ids");
      for (auto& id : ids) id.Version.clear();  // a version checks deletes only
      return Json({{"objects", backend::wire::ToJsonList(_backend.ReadStorageObjects(token, ids))}});
    }

    if (path == "/v2/storage/delete" && method == "PUT") {
      needToken();
      const json::Json body = Body(request, path);
      _backend.DeleteStorageObjects(
          token, backend::wire::ReadList<backend::StorageObjectId>(Reader(body, path, Side::Server), "object_ids"));
      return Json(json::Json::object());
    }

    // Whatever follows the prefix is the collection name. The delete route above accepts only PUT,
    // so a GET of "/v2/storage/delete" lists a collection called "delete".
    if (path.starts_with("/v2/storage/") && method == "GET") {
      needToken();
      const std::string collection = Unescape(path.substr(std::string("/v2/storage/").size()));
      const auto list = _backend.ListStorageObjects(token, collection, First(query, "user_id"),
                                                    Number(query, "limit", 10), First(query, "cursor"));
      json::Json reply = {{"objects", backend::wire::ToJsonList(list.Objects)}};
      // The cursor is left out when there is none, so a client can take its absence as the end of
      // the list.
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
      return Json({{"notifications", backend::wire::ToJsonList(list.Notifications)}, {"cacheable_cursor", list.CacheableCursor}});
    }

    if (path == "/v2/friend") {
      needToken();
      if (method == "POST") {
        _backend.AddFriends(token, All(query, "ids"), All(query, "usernames"));
        return Json(json::Json::object());
      }
      if (method == "DELETE") {
        _backend.DeleteFriends(token, All(query, "ids"), All(query, "usernames"));
        return Json(json::Json::object());
      }
      if (method != "GET") Refuse(405, 12, "Method not allowed");
      // Number needs a fallback and cannot report absence, so the parameter is tested first. This
      // keeps "state=0", a real filter, apart from no filter at all.
      std::optional<int> state;
      if (!First(query, "state").empty()) state = Number(query, "state", 0);
      const auto list = _backend.ListFriends(token, state, Number(query, "limit", 1000), First(query, "cursor"));
      json::Json reply = {{"friends", backend::wire::ToJsonList(list.Friends)}};
      if (!list.Cursor.empty()) reply["cursor"] = list.Cursor;
      return Json(reply);
    }

    if (path.starts_with("/v2/channel/") && method == "GET") {
      needToken();
      const std::string channelId = Unescape(path.substr(std::string("/v2/channel/").size()));
      const auto list = _backend.ListChannelMessages(token, channelId, Number(query, "limit", 10),
                                                     Flag(query, "forward", true), First(query, "cursor"));
      json::Json reply = {{"messages", backend::wire::ToJsonList(list.Messages)}};
      if (!list.NextCursor.empty()) reply["next_cursor"] = list.NextCursor;
      return Json(reply);
    }

    // Each handler returns nullopt for a path that is not its own, which lets the next one try.
    // What they throw is caught below like any other refusal.
    if (auto reply = HandleTournamentCall(_backend, method, path, query, token, request.body)) return *reply;
    if (auto reply = HandleGroupCall(_backend, method, path, query, token, request.body)) return *reply;

    Refuse(404, 5, "Not found");
  } catch (const ApiResponseException& e) {
    // A status outside 400 to 599 is not an error reply, so it is sent as 500. A gRPC code of 0
    // means OK and would contradict the failure, so 13, internal error, replaces it.
    const int status = e.StatusCode >= 400 && e.StatusCode < 600 ? e.StatusCode : 500;
    return {status, json::Dump(backend::wire::ErrorBody(e.GrpcStatusCode ? e.GrpcStatusCode : 13, e.what()))};
  } catch (const std::exception&) {
    // Other exceptions get a fixed text, so their message does not reach the client. This handler
    // must stay after the more specific one.
    return {500, json::Dump(backend::wire::ErrorBody(13, "Internal error"))};
  }
}

}  // namespace tilvane::server_host
