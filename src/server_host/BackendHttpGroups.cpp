/*
 * Serves the group routes: a user's groups, creating a group, and reading or changing one group by
 * id. HandleGroupCall first decides whether the path is its own and returns nullopt if not, so
 * that the caller can go on. Once it has claimed a path, it either replies or throws through
 * Refuse. The small helpers turn query and body text into optional values, so that the backend can
 * tell an absent value from a given one.
 */
#include "server_host/BackendHttpGroups.h"

#include <charconv>

#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireJson.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server_host/HttpQuery.h"

namespace tilvane::server_host {

using backend::wire::Reader;
using backend::wire::Side;
using http::First;
using http::Query;
using http::Refuse;

namespace {

// Unlike a version with a fallback, this one reports absence, which the state filter needs because
// 0 is a possible value. Trailing text or a value too large for an int is refused.
std::optional<int> Number(const Query& query, const std::string& name) {
  const std::string value = First(query, name);
  if (value.empty()) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size())
    Refuse(400, 3, "Query parameter \"" + name + "\" must be a whole number");
  return number;
}

ApiReply Reply(const json::Json& body) { return {200, json::Dump(body)}; }

json::Json ParseBody(const std::string& body, const std::string& operation) {
  if (body.empty()) return json::Json::object();
  return backend::wire::ParseObject(body, operation, Side::Server);
}

// An absent field gives nullopt, while a field sent as empty text gives an empty string. Updates
// depend on this difference.
std::optional<std::string> OptionalText(const Reader& r, const char* field) {
  if (!r.Has(field)) return std::nullopt;
  return r.String(field);
}

}  // namespace

std::optional<ApiReply> HandleGroupCall(backend::EmbeddedBackend& backend, const std::string& method,
                                        const std::string& path, const Query& query, const std::string& token,
                                        const std::string& body) {
  const bool groupPath = path == "/v2/group" || path.starts_with("/v2/group/");
  const bool userGroups = path.starts_with("/v2/user/") && path.ends_with("/group");
  if (!groupPath && !userGroups) return std::nullopt;
  // The token is required before the method and action are looked at, so an unknown action without
  // a token gets 401, not 404.
  if (token.empty()) Refuse(401, 16, "Auth token required");

  if (userGroups) {
    if (method != "GET") Refuse(405, 12, "Method not allowed");
    // The 6 is the length of "/group". For "/v2/user/u1/group", 17 characters less 9 for the
    // prefix and 6 for the suffix leave 2, which is "u1".
    const std::string userId = BackendHttpApi::Unescape(
        path.substr(std::string("/v2/user/").size(), path.size() - std::string("/v2/user/").size() - 6));
    const auto list = backend.ListUserGroups(token, userId, Number(query, "limit").value_or(100),
                                             Number(query, "state"), First(query, "cursor"));
    json::Json reply = {{"user_groups", backend::wire::ToJsonList(list.UserGroups)}};
    if (!list.Cursor.empty()) reply["cursor"] = list.Cursor;
    return Reply(reply);
  }

  if (path == "/v2/group") {
    if (method != "POST") Refuse(405, 12, "Method not allowed");
    const json::Json parsed = ParseBody(body, "group/create");
    const Reader r(parsed, "group/create", Side::Server);
    backend::GroupCreate group;
    group.Name = r.String("name");
    group.Description = r.String("description");
    group.LangTag = r.String("lang_tag");
    group.AvatarUrl = r.String("avatar_url");
    group.Open = r.Bool("open");
    // A create request that gives no max_count asks for 100.
    group.MaxCount = r.Int32("max_count", 100);
    return Reply(backend::wire::ToJson(backend.CreateGroup(token, group)));
  }

  std::string rest = path.substr(std::string("/v2/group/").size());
  std::string action;
  // Splits "g1/join" into the id "g1" and the action "join". The action must be copied before rest
  // is cut short. The id is decoded only afterwards, so an encoded slash in it does not start an
  // action.
  if (const auto slash = rest.find('/'); slash != std::string::npos) {
    action = rest.substr(slash + 1);
    rest.resize(slash);
  }
  const std::string groupId = BackendHttpApi::Unescape(rest);
  // Both "/v2/group/g1" and "/v2/group/g1/" arrive here, since a trailing slash leaves the action
  // empty.
  if (action.empty()) {
    if (method == "DELETE") {
      backend.DeleteGroup(token, groupId);
      return Reply(json::Json::object());
    }
    if (method != "PUT") Refuse(405, 12, "Method not allowed");
    const json::Json parsed = ParseBody(body, "group/update");
    const Reader r(parsed, "group/update", Side::Server);
    backend::GroupUpdate update;
    update.Name = OptionalText(r, "name");
    update.Description = OptionalText(r, "description");
    update.LangTag = OptionalText(r, "lang_tag");
    update.AvatarUrl = OptionalText(r, "avatar_url");
    // Open is set only when the body has the field; reading it regardless would turn a missing
    // value into a change.
    if (r.Has("open")) update.Open = r.Bool("open");
    backend.UpdateGroup(token, groupId, update);
    return Reply(json::Json::object());
  }
  if (action == "join") {
    if (method != "POST") Refuse(405, 12, "Method not allowed");
    backend.JoinGroup(token, groupId);
    return Reply(json::Json::object());
  }
  if (action == "user") {
    if (method != "GET") Refuse(405, 12, "Method not allowed");
    const auto list = backend.ListGroupUsers(token, groupId, Number(query, "limit").value_or(100),
                                             Number(query, "state"), First(query, "cursor"));
    json::Json reply = {{"group_users", backend::wire::ToJsonList(list.GroupUsers)}};
    if (!list.Cursor.empty()) reply["cursor"] = list.Cursor;
    return Reply(reply);
  }
  // Adding, kicking, promoting, demoting, banning and leaving are not served: the game's groups are its
  // teams, which change only through the team functions.
  Refuse(404, 5, "Not found");
}

}  // namespace tilvane::server_host
