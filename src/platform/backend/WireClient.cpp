/*
 * Turns each backend operation into one HTTP exchange and its JSON reply into the protocol's
 * types. The methods build a target, a body and an authorization text and hand them to Call, which
 * sends the request on a worker and throws ApiResponseException when the server refuses. Calls
 * that act for a user carry the session's token, while signing in and refreshing carry the server
 * key. The client keeps no session of its own: the caller passes one in and stores what comes
 * back.
 */
#include "platform/backend/WireClient.h"

#include <stdexcept>

#include "platform/async/RunOnWorker.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/WireJson.h"
#include "platform/backend/WireSocket.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {

using wire::Reader;
using wire::Side;

namespace {
// Takes only the auth token; the refresh token is sent by SessionRefreshAsync alone.
std::string Bearer(const Session& session) { return "Bearer " + session.AuthToken; }
std::string BoolText(bool value) { return value ? "true" : "false"; }
// Room for the reply's envelope around the largest payload we accept.
constexpr std::size_t kEnvelopeBytes = 64 * 1024;
}  // namespace

WireClient::WireClient(ServerAddress address, std::string serverKey, double timeoutSeconds)
    : _address(std::move(address)), _serverKey(std::move(serverKey)), _timeoutSeconds(timeoutSeconds) {
  // Refused at construction, so a missing key shows at once and not as a refused sign-in later.
  if (_serverKey.empty()) throw std::invalid_argument("The backend's server key is not set");
}

// HTTP Basic authorization with the server key as the user name and an empty password, hence the
// trailing colon: the key "key" is encoded from "key:" to "a2V5Og==".
std::string WireClient::Basic() const { return "Basic " + crypto::Base64::Encode(_serverKey + ":"); }

// The one way to the server for the operations here. The strings come by value so that the
// coroutine frame owns them across its suspension. The operation is a label for transport, parse
// and refusal errors and takes no part in the address.
async::Task<json::Json> WireClient::Call(std::string operation, std::string method, std::string target,
                                         std::string body, std::string authorization) {
  const ServerAddress address = _address;
  const double timeout = _timeoutSeconds;
  // GCC 12 frees temporaries of a co_await expression twice: what is awaited is made in a statement first.
  HttpRequest request;
  request.Method = std::move(method);
  request.Target = std::move(target);
  request.Body = std::move(body);
  request.Authorization = std::move(authorization);
  // Captures copies, not this, so the worker never reads the client's members while the exchange
  // runs. The size limit is for the whole reply; methods with large payloads check the payload
  // again after parsing.
  auto exchange = async::RunOnWorker([address, request, timeout, operation] {
    return HttpTransport::Send(address, request, timeout, MaxReplyBytes + kEnvelopeBytes, operation);
  });
  HttpReply reply = co_await std::move(exchange);
  if (reply.Status >= 400 || reply.Status < 200) {
    // This text stands when the error body is no JSON object or has no message. A 404 with
    // {"message":"not found","code":5} on "group/join" throws with status 404, the text
    // "group/join: not found" and code 5; without a usable body the text is "group/join: refused
    // with status 404".
    std::string message = "refused with status " + std::to_string(reply.Status);
    int code = 0;
    if (auto error = json::Parse(reply.Body); error && error->is_object()) {
      if (auto text = json::GetString(*error, "message"); !text.empty()) message = text;
      code = json::GetInt(*error, "code");
    }
    throw ApiResponseException(reply.Status, operation + ": " + message, code);
  }
  // An empty body counts as an empty object, so operations whose success has no content do not
  // fail in the parser.
  if (reply.Body.empty()) co_return json::Json::object();
  co_return wire::ParseObject(reply.Body, operation, Side::Client);
}

// Uses the server key because there is no session yet. The credential's kind picks the path and
// its content goes into the body, while the create flag and the user name travel in the query.
async::Task<Session> WireClient::AuthenticateAsync(Credential credential, std::string username, bool create) {
  const std::string kind = CredentialKindName(credential.Kind);
  const std::string operation = "authenticate/" + kind;
  std::string target = "/v2/account/authenticate/" + kind + "?create=" + BoolText(create);
  // An empty name is left out altogether, so the server sees no name and not a blank one.
  if (!username.empty()) target += "&username=" + HttpTransport::Escape(username);
  // The task is named first and awaited in its own statement, for the reason given in Call. Keep
  // this two-step form in new methods too.
  auto call = Call(operation, "POST", target, json::Dump(wire::ToJson(credential)), Basic());
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadSession(Reader(reply, operation, Side::Client));
}

// The refresh token goes in the body under the server key's authorization. The old auth token is
// not sent, so this works on a session whose auth token has expired.
async::Task<Session> WireClient::SessionRefreshAsync(Session session) {
  const json::Json body = {{"token", session.RefreshToken}};
  auto call = Call("session/refresh", "POST", "/v2/account/session/refresh", json::Dump(body), Basic());
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadSession(Reader(reply, "session/refresh", Side::Client));
}

// Linking and unlinking differ only in the action word. They are plain functions that return
// PostAccount's task, so there is no second coroutine frame.
async::Task<> WireClient::LinkAsync(Session session, Credential credential) {
  return PostAccount("link/", std::move(session), std::move(credential));
}

async::Task<> WireClient::UnlinkAsync(Session session, Credential credential) {
  return PostAccount("unlink/", std::move(session), std::move(credential));
}

// The action must end in a slash, since it is joined directly to the credential's kind. The result
// serves both as the error label and as the end of the path.
async::Task<> WireClient::PostAccount(std::string action, Session session, Credential credential) {
  const std::string operation = action + CredentialKindName(credential.Kind);
  auto call = Call(operation, "POST", "/v2/account/" + operation, json::Dump(wire::ToJson(credential)), Bearer(session));
  // The reply has nothing to return, but the await is still needed: it is where a refusal is
  // thrown into this task.
  co_await std::move(call);
}

// An absent payload is sent as an empty string, the same as an empty one. A payload that is itself
// JSON is wrapped as a string, so {"a":1} travels as "{\"a\":1}" and the reply's payload is read
// back as text in the same way. The id is escaped for the path but stays plain in the error label.
async::Task<RpcResult> WireClient::RpcAsync(Session session, std::string id, std::optional<std::string> payload) {
  const std::string operation = "rpc/" + id;
  // The body is the payload as one JSON string.
  const std::string body = json::Dump(json::Json(payload.value_or("")));
  auto call = Call(operation, "POST", "/v2/rpc/" + HttpTransport::Escape(id), body, Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, operation, Side::Client);
  RpcResult result{reader.String("id"), reader.String("payload")};
  // Call lets the whole reply be 65536 bytes larger than MaxReplyBytes to leave room for the
  // envelope, so a payload slightly over the limit can get this far and is refused here.
  if (result.Payload.size() > MaxReplyBytes) reader.Fail("payload", "is too large");
  // When the reply names no function, the requested id is filled in, so callers can rely on the
  // result's id.
  if (result.Id.empty()) result.Id = id;
  co_return result;
}

// Sends all objects in one request and returns the server's acknowledgements. Writing and reading
// share the path "/v2/storage": PUT writes, POST reads, so the method must not be changed alone.
async::Task<std::vector<StorageObjectAck>> WireClient::WriteStorageObjectsAsync(Session session,
                                                                                std::vector<StorageObjectWrite> objects) {
  const json::Json body = {{"objects", wire::ToJsonList(objects)}};
  auto call = Call("storage/write", "PUT", "/v2/storage", json::Dump(body), Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadList<StorageObjectAck>(Reader(reply, "storage/write", Side::Client), "acks");
}

// POST is used for a read because the ids travel in a body. The result holds the objects the
// server sent, so look them up by their ids and do not match them to the request by position.
async::Task<std::vector<StorageObject>> WireClient::ReadStorageObjectsAsync(Session session,
                                                                            std::vector<StorageObjectId> ids) {
  const json::Json body = {{"object_ids", wire::ToJsonList(ids)}};
  auto call = Call("storage/read", "POST", "/v2/storage", json::Dump(body), Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "storage/read", Side::Client);
  std::vector<StorageObject> objects = wire::ReadList<StorageObject>(reader, "objects");
  // The limit holds for each value by itself. One value over it fails the whole read, and no
  // partial list is returned.
  for (const auto& object : objects)
    if (object.Value.size() > MaxReplyBytes) reader.Fail("value", "is too large");
  co_return objects;
}

// Gives one page; pass the returned cursor back in to get the next one. An empty user id or cursor
// is left out of the query, so the first page is asked for with an empty cursor.
async::Task<StorageObjectList> WireClient::ListUsersStorageObjectsAsync(Session session, std::string collection,
                                                                        std::string userId, int limit,
                                                                        std::string cursor) {
  std::string target = "/v2/storage/" + HttpTransport::Escape(collection) + "?limit=" + std::to_string(limit);
  if (!userId.empty()) target += "&user_id=" + HttpTransport::Escape(userId);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("storage/list", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "storage/list", Side::Client);
  StorageObjectList list;
  list.Objects = wire::ReadList<StorageObject>(reader, "objects");
  list.Cursor = reader.String("cursor");
  co_return list;
}

// Ids go in the body as they do for a read, but to a path of their own.
async::Task<> WireClient::DeleteStorageObjectsAsync(Session session, std::vector<StorageObjectId> ids) {
  const json::Json body = {{"object_ids", wire::ToJsonList(ids)}};
  auto call = Call("storage/delete", "PUT", "/v2/storage/delete", json::Dump(body), Bearer(session));
  co_await std::move(call);
}

// The request names no user: the account is the one the session's token stands for.
async::Task<Account> WireClient::GetAccountAsync(Session session) {
  auto call = Call("account/get", "GET", "/v2/account", "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::Read<Account>(Reader(reply, "account/get", Side::Client));
}

async::Task<> WireClient::UpdateAccountAsync(Session session, std::optional<std::string> username,
                                             std::optional<std::string> displayName,
                                             std::optional<std::string> avatarUrl) {
  // Only fields with a value get into the body. An empty optional leaves the field out, while an
  // optional holding "" sends an empty text, so the two are different requests. With no field set
  // the body is still an object, {}.
  json::Json body = json::Json::object();
  if (username) body["username"] = *username;
  if (displayName) body["display_name"] = *displayName;
  if (avatarUrl) body["avatar_url"] = *avatarUrl;
  auto call = Call("account/update", "PUT", "/v2/account", json::Dump(body), Bearer(session));
  co_await std::move(call);
}

async::Task<std::vector<User>> WireClient::GetUsersAsync(Session session, std::vector<std::string> ids,
                                                         std::vector<std::string> usernames) {
  // The first parameter takes "?" and later ones "&", which is why the query itself is tested for
  // being empty. Ids a and b with the name c give "?ids=a&ids=b&usernames=c"; two empty lists give
  // no query at all, and the request is sent all the same.
  std::string query;
  for (const auto& id : ids) query += (query.empty() ? "?" : "&") + std::string("ids=") + HttpTransport::Escape(id);
  for (const auto& name : usernames)
    query += (query.empty() ? "?" : "&") + std::string("usernames=") + HttpTransport::Escape(name);
  auto call = Call("users/get", "GET", "/v2/user" + query, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadList<User>(Reader(reply, "users/get", Side::Client), "users");
}

// The cursor returned with the list is the one to keep and pass in next time; an empty one is left
// out of the query.
async::Task<NotificationList> WireClient::ListNotificationsAsync(Session session, int limit,
                                                                 std::string cacheableCursor) {
  std::string target = "/v2/notification?limit=" + std::to_string(limit);
  if (!cacheableCursor.empty()) target += "&cacheable_cursor=" + HttpTransport::Escape(cacheableCursor);
  auto call = Call("notifications/list", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "notifications/list", Side::Client);
  NotificationList list;
  list.Notifications = wire::ReadList<Notification>(reader, "notifications");
  list.CacheableCursor = reader.String("cacheable_cursor");
  co_return list;
}

// The ids are repeated query parameters because this DELETE is sent without a body. A long list
// therefore makes a long URL. An empty list is not stopped here and goes out as a request without
// ids.
async::Task<> WireClient::DeleteNotificationsAsync(Session session, std::vector<std::string> ids) {
  std::string query;
  for (const auto& id : ids) query += (query.empty() ? "?" : "&") + std::string("ids=") + HttpTransport::Escape(id);
  auto call = Call("notifications/delete", "DELETE", "/v2/notification" + query, "", Bearer(session));
  co_await std::move(call);
}

namespace {
// Names users by id, by user name or by both, ids first, each value escaped. Returns an empty text
// when both lists are empty, so it can be appended to a path in any case.
std::string UsersQuery(const std::vector<std::string>& ids, const std::vector<std::string>& usernames) {
  std::string query;
  for (const auto& id : ids) query += (query.empty() ? "?" : "&") + std::string("ids=") + HttpTransport::Escape(id);
  for (const auto& name : usernames)
    query += (query.empty() ? "?" : "&") + std::string("usernames=") + HttpTransport::Escape(name);
  return query;
}
}  // namespace

// Adding and deleting friends send the same path and query; only the HTTP method tells them apart.
async::Task<> WireClient::AddFriendsAsync(Session session, std::vector<std::string> ids,
                                          std::vector<std::string> usernames) {
  auto call = Call("friend/add", "POST", "/v2/friend" + UsersQuery(ids, usernames), "", Bearer(session));
  co_await std::move(call);
}

async::Task<> WireClient::DeleteFriendsAsync(Session session, std::vector<std::string> ids,
                                             std::vector<std::string> usernames) {
  auto call = Call("friend/delete", "DELETE", "/v2/friend" + UsersQuery(ids, usernames), "", Bearer(session));
  co_await std::move(call);
}

async::Task<FriendList> WireClient::ListFriendsAsync(Session session, std::optional<int> state, int limit,
                                                     std::string cursor) {
  std::string target = "/v2/friend?limit=" + std::to_string(limit);
  // Tests whether a state was given, not its value, so state 0 is sent as a filter and only an
  // absent one lists without it.
  if (state) target += "&state=" + std::to_string(*state);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("friend/list", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "friend/list", Side::Client);
  co_return FriendList{wire::ReadList<Friend>(reader, "friends"), reader.String("cursor")};
}

// The channel id is escaped because it becomes one segment of the path. The direction is sent in
// every request, as "true" or "false".
async::Task<ChannelMessageList> WireClient::ListChannelMessagesAsync(Session session, std::string channelId,
                                                                     int limit, bool forward, std::string cursor) {
  std::string target = "/v2/channel/" + HttpTransport::Escape(channelId) + "?limit=" + std::to_string(limit) +
                       "&forward=" + BoolText(forward);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("channel/messages", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "channel/messages", Side::Client);
  ChannelMessageList list;
  list.Messages = wire::ReadList<ChannelMessage>(reader, "messages");
  // The two cursors lead to the neighbouring pages; either one can be passed back in as the cursor
  // of another call.
  list.NextCursor = reader.String("next_cursor");
  list.PrevCursor = reader.String("prev_cursor");
  co_return list;
}

// Both category bounds and the limit are always sent. The times are optionals, so an explicit 0
// goes to the server as 0, and only an absent time is left out.
async::Task<TournamentList> WireClient::ListTournamentsAsync(Session session, int categoryStart, int categoryEnd,
                                                             std::optional<std::int64_t> startTime,
                                                             std::optional<std::int64_t> endTime, int limit,
                                                             std::string cursor) {
  std::string target = "/v2/tournament?category_start=" + std::to_string(categoryStart) +
                       "&category_end=" + std::to_string(categoryEnd) + "&limit=" + std::to_string(limit);
  if (startTime) target += "&start_time=" + std::to_string(*startTime);
  if (endTime) target += "&end_time=" + std::to_string(*endTime);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("tournament/list", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "tournament/list", Side::Client);
  TournamentList list;
  list.Tournaments = wire::ReadList<Tournament>(reader, "tournaments");
  list.Cursor = reader.String("cursor");
  co_return list;
}

// The joining player is the session's user, so the body is empty and the tournament is named in
// the path alone.
async::Task<> WireClient::JoinTournamentAsync(Session session, std::string tournamentId) {
  auto call = Call("tournament/join", "POST", "/v2/tournament/" + HttpTransport::Escape(tournamentId) + "/join", "",
                   Bearer(session));
  co_await std::move(call);
}

async::Task<LeaderboardRecord> WireClient::WriteTournamentRecordAsync(Session session, std::string tournamentId,
                                                                      std::int64_t score, std::int64_t subscore,
                                                                      std::string metadata) {
  // The scores are sent as decimal text, not as JSON numbers. Many JSON readers hold numbers as
  // doubles, which are exact only up to 2^53, so 9007199254740993 would arrive as
  // 9007199254740992.
  json::Json body = {{"score", std::to_string(score)}, {"subscore", std::to_string(subscore)}};
  // Empty metadata is left out, so the server can tell "none given" from an object such as {}.
  if (!metadata.empty()) body["metadata"] = metadata;
  auto call = Call("tournament/write", "POST", "/v2/tournament/" + HttpTransport::Escape(tournamentId),
                   json::Dump(body), Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::Read<LeaderboardRecord>(Reader(reply, "tournament/write", Side::Client));
}

// Reads from the same path that WriteTournamentRecordAsync posts to. Each owner id is added as a
// repeated owner_ids parameter; "&" is right even for the first, as the limit has already opened
// the query.
async::Task<TournamentRecordList> WireClient::ListTournamentRecordsAsync(Session session, std::string tournamentId,
                                                                         std::vector<std::string> ownerIds, int limit,
                                                                         std::string cursor) {
  std::string target = "/v2/tournament/" + HttpTransport::Escape(tournamentId) + "?limit=" + std::to_string(limit);
  for (const auto& id : ownerIds) target += "&owner_ids=" + HttpTransport::Escape(id);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("tournament/records", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadRecordList(Reader(reply, "tournament/records", Side::Client));
}

// Takes the one owner as a path segment, not as a query parameter, and returns the same kind of
// list as ListTournamentRecordsAsync.
async::Task<TournamentRecordList> WireClient::ListTournamentRecordsAroundOwnerAsync(Session session,
                                                                                    std::string tournamentId,
                                                                                    std::string ownerId, int limit,
                                                                                    std::string cursor) {
  std::string target = "/v2/tournament/" + HttpTransport::Escape(tournamentId) + "/owner/" +
                       HttpTransport::Escape(ownerId) + "?limit=" + std::to_string(limit);
  if (!cursor.empty()) target += "&cursor=" + HttpTransport::Escape(cursor);
  auto call = Call("tournament/records/owner", "GET", target, "", Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::ReadRecordList(Reader(reply, "tournament/records/owner", Side::Client));
}

// Sends every field written here, set or not, unlike UpdateGroupAsync. The returned group is read
// from the server's reply and not copied from the request, so use it for the new group's values.
async::Task<Group> WireClient::CreateGroupAsync(Session session, GroupCreate group) {
  json::Json body = {{"name", group.Name},   {"description", group.Description}, {"lang_tag", group.LangTag},
                     {"avatar_url", group.AvatarUrl}, {"open", group.Open},    {"max_count", group.MaxCount}};
  auto call = Call("group/create", "POST", "/v2/group", json::Dump(body), Bearer(session));
  const json::Json reply = co_await std::move(call);
  co_return wire::Read<Group>(Reader(reply, "group/create", Side::Client));
}

async::Task<> WireClient::UpdateGroupAsync(Session session, std::string groupId, GroupUpdate update) {
  // Starts as an empty object and takes only the fields that are set, so the others are not
  // mentioned to the server. Open is tested for presence before it is read: an optional holding
  // false is sent as "open": false and is not skipped.
  json::Json body = json::Json::object();
  if (update.Name) body["name"] = *update.Name;
  if (update.Description) body["description"] = *update.Description;
  if (update.LangTag) body["lang_tag"] = *update.LangTag;
  if (update.AvatarUrl) body["avatar_url"] = *update.AvatarUrl;
  if (update.Open) body["open"] = *update.Open;
  auto call = Call("group/update", "PUT", "/v2/group/" + HttpTransport::Escape(groupId), json::Dump(body),
                   Bearer(session));
  co_await std::move(call);
}

// The group is named in the path and the player by the session. The task carries no group or
// membership, so a caller who needs them must list them afterwards.
async::Task<> WireClient::JoinGroupAsync(Session session, std::string groupId) {
  auto call = Call("group/join", "POST", "/v2/group/" + HttpTransport::Escape(groupId) + "/join", "",
                   Bearer(session));
  co_await std::move(call);
}

namespace {
// The limit comes first and is always there, so the later parts can use "&" without a test. Limit
// 20 with state 0 and no cursor gives "?limit=20&state=0"; without a state it gives "?limit=20".
std::string ListQuery(int limit, std::optional<int> state, const std::string& cursor) {
  std::string query = "?limit=" + std::to_string(limit);
  if (state) query += "&state=" + std::to_string(*state);
  if (!cursor.empty()) query += "&cursor=" + HttpTransport::Escape(cursor);
  return query;
}
}  // namespace

// The groups of one user, where ListGroupUsersAsync gives the users of one group. The user id is
// placed in the path even when it is empty, so the caller must pass a real one; the session's user
// is not filled in.
async::Task<UserGroupList> WireClient::ListUserGroupsAsync(Session session, std::string userId, int limit,
                                                           std::optional<int> state, std::string cursor) {
  auto call = Call("group/user-groups", "GET",
                   "/v2/user/" + HttpTransport::Escape(userId) + "/group" + ListQuery(limit, state, cursor), "",
                   Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "group/user-groups", Side::Client);
  co_return UserGroupList{wire::ReadList<UserGroup>(reader, "user_groups"), reader.String("cursor")};
}

// The query follows the "/user" segment and must stay last in the target. The list and its cursor
// are read from the same reply, so the cursor belongs to exactly this page.
async::Task<GroupUserList> WireClient::ListGroupUsersAsync(Session session, std::string groupId, int limit,
                                                           std::optional<int> state, std::string cursor) {
  auto call = Call("group/users", "GET",
                   "/v2/group/" + HttpTransport::Escape(groupId) + "/user" + ListQuery(limit, state, cursor), "",
                   Bearer(session));
  const json::Json reply = co_await std::move(call);
  const Reader reader(reply, "group/users", Side::Client);
  co_return GroupUserList{wire::ReadList<GroupUser>(reader, "group_users"), reader.String("cursor")};
}

// Finishes without a value when the server accepts; a refusal faults the task with the label
// "group/delete".
async::Task<> WireClient::DeleteGroupAsync(Session session, std::string groupId) {
  auto call = Call("group/delete", "DELETE", "/v2/group/" + HttpTransport::Escape(groupId), "", Bearer(session));
  co_await std::move(call);
}

// Each call makes a separate socket owned by the caller. It gets the client's address and timeout
// but neither the server key nor a session; the session is given later to ConnectAsync.
std::unique_ptr<ISocket> WireClient::NewSocket() { return std::make_unique<WireSocket>(_address, _timeoutSeconds); }

}  // namespace tilvane::backend
