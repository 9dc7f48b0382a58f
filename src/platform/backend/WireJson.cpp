#include "platform/backend/WireJson.h"

#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend::wire {
namespace {

std::string Camel(std::string_view snake) {
  std::string camel;
  bool upper = false;
  for (char c : snake) {
    if (c == '_') {
      upper = true;
      continue;
    }
    camel.push_back(upper && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    upper = false;
  }
  return camel;
}

// Empty texts, zeros and false are left out, as the protocol's JSON mapping does.
void Put(json::Json& object, const char* field, const std::string& value) {
  if (!value.empty()) object[field] = value;
}
void Put(json::Json& object, const char* field, bool value) {
  if (value) object[field] = true;
}
void PutInt(json::Json& object, const char* field, std::int64_t value) {
  if (value != 0) object[field] = value;
}
void PutTime(json::Json& object, const char* field, std::int64_t value) {
  if (value != 0) object[field] = FormatTime(value);
}

}  // namespace

Reader::Reader(const json::Json& object, std::string operation, Side side)
    : _object(object), _operation(std::move(operation)), _side(side) {
  if (!_object.is_object()) Fail("", "is not a JSON object");
}

void Reader::Fail(std::string_view field, std::string_view problem) const {
  std::string message = _operation + ": ";
  message += field.empty() ? std::string("the body") : "field \"" + std::string(field) + "\"";
  message += " ";
  message += problem;
  throw ApiResponseException(_side == Side::Client ? ApiResponseException::NoReply : 400, message, 3);
}

const json::Json* Reader::Find(std::string_view field) const {
  if (const json::Json* value = json::Find(_object, field); value && !value->is_null()) return value;
  const std::string camel = Camel(field);
  if (const json::Json* value = json::Find(_object, camel); value && !value->is_null()) return value;
  return nullptr;
}

bool Reader::Has(std::string_view field) const { return Find(field) != nullptr; }

std::string Reader::String(std::string_view field) const {
  const json::Json* value = Find(field);
  if (!value) return {};
  if (!value->is_string()) Fail(field, "is not text");
  return value->get<std::string>();
}

std::string Reader::RequireString(std::string_view field) const {
  if (!Has(field)) Fail(field, "is missing");
  return String(field);
}

std::int64_t Reader::Int(std::string_view field) const {
  const json::Json* value = Find(field);
  if (!value) return 0;
  if (value->is_number_integer()) return value->get<std::int64_t>();
  if (value->is_string()) {
    const std::string text = value->get<std::string>();
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  Fail(field, "is not a whole number");
}

bool Reader::Bool(std::string_view field) const {
  const json::Json* value = Find(field);
  if (!value) return false;
  if (value->is_boolean()) return value->get<bool>();
  if (value->is_object()) {
    const json::Json* inner = json::Find(*value, "value");
    if (!inner) return false;
    if (inner->is_boolean()) return inner->get<bool>();
  }
  Fail(field, "is not true or false");
}

std::int64_t Reader::Time(std::string_view field) const {
  const std::string text = String(field);
  if (text.empty()) return 0;
  const std::int64_t time = ParseTime(text);
  if (time < 0) Fail(field, "is not a date and time");
  return time;
}

Reader Reader::Object(std::string_view field) const {
  static const json::Json empty = json::Json::object();
  const json::Json* value = Find(field);
  if (!value) return Reader(empty, _operation, _side);
  if (!value->is_object()) Fail(field, "is not an object");
  return Reader(*value, _operation, _side);
}

std::vector<Reader> Reader::Array(std::string_view field) const {
  std::vector<Reader> items;
  const json::Json* value = Find(field);
  if (!value) return items;
  if (!value->is_array()) Fail(field, "is not a list");
  for (const auto& item : *value) {
    if (!item.is_object()) Fail(field, "holds an entry that is not an object");
    items.emplace_back(item, _operation, _side);
  }
  return items;
}

std::vector<std::string> Reader::Strings(std::string_view field) const {
  std::vector<std::string> items;
  const json::Json* value = Find(field);
  if (!value) return items;
  if (!value->is_array()) Fail(field, "is not a list");
  for (const auto& item : *value) {
    if (!item.is_string()) Fail(field, "holds an entry that is not text");
    items.push_back(item.get<std::string>());
  }
  return items;
}

json::Json ParseObject(std::string_view text, const std::string& operation, Side side) {
  std::string error;
  auto parsed = json::Parse(text, &error);
  if (!parsed) parsed = json::Json("not JSON: " + error);
  Reader check(*parsed, operation, side);  // throws unless it is an object
  return std::move(*parsed);
}

std::string FormatTime(std::int64_t unixSeconds) {
  const std::time_t time = static_cast<std::time_t>(unixSeconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

std::int64_t ParseTime(std::string_view text) {
  std::tm parts{};
  int consumed = 0;
  const std::string copy(text);
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                  &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
    return -1;
  parts.tm_year -= 1900;
  parts.tm_mon -= 1;
  std::string_view rest = text.substr(static_cast<std::size_t>(consumed));
  if (!rest.empty() && rest.front() == '.') {  // fractions of a second are dropped
    rest.remove_prefix(1);
    while (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') rest.remove_prefix(1);
  }
  if (rest != "Z") return -1;
  return static_cast<std::int64_t>(timegm(&parts));
}

json::Json ToJson(const Session& session) {
  json::Json object = json::Json::object();
  Put(object, "created", session.Created);
  object["token"] = session.AuthToken;
  Put(object, "refresh_token", session.RefreshToken);
  return object;
}

Session ReadSession(const Reader& reader) {
  Session session;
  session.AuthToken = reader.RequireString("token");
  session.RefreshToken = reader.String("refresh_token");
  session.Created = reader.Bool("created");
  const auto claims = JsonWebToken::DecodeClaims(session.AuthToken);
  if (!claims) reader.Fail("token", "is not a session token");
  session.UserId = json::GetString(*claims, "uid");
  session.Username = json::GetString(*claims, "usn");
  session.ExpireTime = json::GetInt64(*claims, "exp");
  if (session.UserId.empty()) reader.Fail("token", "names no user");
  return session;
}

json::Json ToJson(const StorageObjectWrite& object) {
  json::Json j = json::Json::object();
  j["collection"] = object.Collection;
  j["key"] = object.Key;
  j["value"] = object.Value;
  Put(j, "version", object.Version);
  j["permission_read"] = object.PermissionRead;
  j["permission_write"] = object.PermissionWrite;
  return j;
}

StorageObjectWrite ReadStorageObjectWrite(const Reader& r) {
  StorageObjectWrite object;
  object.Collection = r.RequireString("collection");
  object.Key = r.RequireString("key");
  object.Value = r.RequireString("value");
  object.Version = r.String("version");
  // Absent permissions take the protocol's defaults: owner read, owner write.
  object.PermissionRead = r.Has("permission_read") ? static_cast<int>(r.Int("permission_read")) : 1;
  object.PermissionWrite = r.Has("permission_write") ? static_cast<int>(r.Int("permission_write")) : 1;
  return object;
}

json::Json ToJson(const StorageObjectId& id) {
  json::Json j = json::Json::object();
  j["collection"] = id.Collection;
  j["key"] = id.Key;
  Put(j, "user_id", id.UserId);
  return j;
}

StorageObjectId ReadStorageObjectId(const Reader& r) {
  return {r.RequireString("collection"), r.RequireString("key"), r.String("user_id")};
}

json::Json ToJson(const StorageObject& object) {
  json::Json j = json::Json::object();
  j["collection"] = object.Collection;
  j["key"] = object.Key;
  Put(j, "user_id", object.UserId);
  j["value"] = object.Value;
  Put(j, "version", object.Version);
  PutInt(j, "permission_read", object.PermissionRead);
  PutInt(j, "permission_write", object.PermissionWrite);
  PutTime(j, "create_time", object.CreateTime);
  PutTime(j, "update_time", object.UpdateTime);
  return j;
}

StorageObject ReadStorageObject(const Reader& r) {
  StorageObject object;
  object.Collection = r.RequireString("collection");
  object.Key = r.RequireString("key");
  object.UserId = r.String("user_id");
  object.Value = r.String("value");
  object.Version = r.String("version");
  object.PermissionRead = static_cast<int>(r.Int("permission_read"));
  object.PermissionWrite = static_cast<int>(r.Int("permission_write"));
  object.CreateTime = r.Time("create_time");
  object.UpdateTime = r.Time("update_time");
  return object;
}

json::Json ToJson(const StorageObjectAck& ack) {
  json::Json j = json::Json::object();
  j["collection"] = ack.Collection;
  j["key"] = ack.Key;
  Put(j, "version", ack.Version);
  Put(j, "user_id", ack.UserId);
  return j;
}

StorageObjectAck ReadStorageObjectAck(const Reader& r) {
  return {r.String("collection"), r.String("key"), r.String("version"), r.String("user_id")};
}

json::Json ToJson(const User& user) {
  json::Json j = json::Json::object();
  j["id"] = user.Id;
  j["username"] = user.Username;
  Put(j, "display_name", user.DisplayName);
  Put(j, "avatar_url", user.AvatarUrl);
  Put(j, "lang_tag", user.LangTag);
  Put(j, "location", user.Location);
  Put(j, "timezone", user.Timezone);
  Put(j, "metadata", user.Metadata);
  Put(j, "online", user.Online);
  PutTime(j, "create_time", user.CreateTime);
  PutTime(j, "update_time", user.UpdateTime);
  return j;
}

User ReadUser(const Reader& r) {
  User user;
  user.Id = r.RequireString("id");
  user.Username = r.String("username");
  user.DisplayName = r.String("display_name");
  user.AvatarUrl = r.String("avatar_url");
  user.LangTag = r.String("lang_tag");
  user.Location = r.String("location");
  user.Timezone = r.String("timezone");
  user.Metadata = r.Has("metadata") ? r.String("metadata") : "{}";
  user.Online = r.Bool("online");
  user.CreateTime = r.Time("create_time");
  user.UpdateTime = r.Time("update_time");
  return user;
}

json::Json ToJson(const Account& account) {
  json::Json j = json::Json::object();
  j["user"] = ToJson(account.User);
  j["wallet"] = account.Wallet;
  Put(j, "email", account.Email);
  Put(j, "custom_id", account.CustomId);
  json::Json devices = json::Json::array();
  for (const auto& id : account.DeviceIds) devices.push_back({{"id", id}});
  if (!devices.empty()) j["devices"] = std::move(devices);
  return j;
}

Account ReadAccount(const Reader& r) {
  Account account;
  account.User = ReadUser(r.Object("user"));
  account.Wallet = r.Has("wallet") ? r.String("wallet") : "{}";
  account.Email = r.String("email");
  account.CustomId = r.String("custom_id");
  for (const auto& device : r.Array("devices")) account.DeviceIds.push_back(device.String("id"));
  return account;
}

json::Json ToJson(const Notification& n) {
  json::Json j = json::Json::object();
  j["id"] = n.Id;
  Put(j, "subject", n.Subject);
  Put(j, "content", n.Content);
  PutInt(j, "code", n.Code);
  Put(j, "sender_id", n.SenderId);
  PutTime(j, "create_time", n.CreateTime);
  Put(j, "persistent", n.Persistent);
  return j;
}

Notification ReadNotification(const Reader& r) {
  return {r.String("id"),       r.String("subject"),  r.String("content"), static_cast<int>(r.Int("code")),
          r.String("sender_id"), r.Time("create_time"), r.Bool("persistent")};
}

json::Json ToJson(const ChannelMessage& m) {
  json::Json j = json::Json::object();
  j["channel_id"] = m.ChannelId;
  j["message_id"] = m.MessageId;
  PutInt(j, "code", m.Code);
  Put(j, "sender_id", m.SenderId);
  Put(j, "username", m.Username);
  j["content"] = m.Content;
  PutTime(j, "create_time", m.CreateTime);
  PutTime(j, "update_time", m.UpdateTime);
  Put(j, "persistent", m.Persistent);
  Put(j, "room_name", m.RoomName);
  Put(j, "group_id", m.GroupId);
  Put(j, "user_id_one", m.UserIdOne);
  Put(j, "user_id_two", m.UserIdTwo);
  return j;
}

ChannelMessage ReadChannelMessage(const Reader& r) {
  ChannelMessage m;
  m.ChannelId = r.RequireString("channel_id");
  m.MessageId = r.String("message_id");
  m.Code = static_cast<int>(r.Int("code"));
  m.SenderId = r.String("sender_id");
  m.Username = r.String("username");
  m.Content = r.String("content");
  m.CreateTime = r.Time("create_time");
  m.UpdateTime = r.Time("update_time");
  m.Persistent = r.Bool("persistent");
  m.RoomName = r.String("room_name");
  m.GroupId = r.String("group_id");
  m.UserIdOne = r.String("user_id_one");
  m.UserIdTwo = r.String("user_id_two");
  return m;
}

json::Json ToJson(const ChannelMessageAck& ack) {
  json::Json j = json::Json::object();
  j["channel_id"] = ack.ChannelId;
  j["message_id"] = ack.MessageId;
  Put(j, "username", ack.Username);
  PutTime(j, "create_time", ack.CreateTime);
  PutTime(j, "update_time", ack.CreateTime);
  Put(j, "persistent", ack.Persistent);
  return j;
}

ChannelMessageAck ReadChannelMessageAck(const Reader& r) {
  return {r.RequireString("channel_id"), r.String("message_id"), r.String("username"), r.Time("create_time"),
          r.Bool("persistent")};
}

json::Json ToJson(const UserPresence& p) {
  json::Json j = json::Json::object();
  j["user_id"] = p.UserId;
  j["session_id"] = p.SessionId;
  j["username"] = p.Username;
  Put(j, "persistence", p.Persistence);
  Put(j, "status", p.Status);
  return j;
}

UserPresence ReadUserPresence(const Reader& r) {
  return {r.String("user_id"), r.String("session_id"), r.String("username"), r.Bool("persistence"),
          r.String("status")};
}

json::Json ToJson(const Channel& c) {
  json::Json j = json::Json::object();
  j["id"] = c.Id;
  json::Json presences = json::Json::array();
  for (const auto& p : c.Presences) presences.push_back(ToJson(p));
  j["presences"] = std::move(presences);
  j["self"] = ToJson(c.Self);
  Put(j, "room_name", c.RoomName);
  Put(j, "group_id", c.GroupId);
  Put(j, "user_id_one", c.UserIdOne);
  Put(j, "user_id_two", c.UserIdTwo);
  return j;
}

Channel ReadChannel(const Reader& r) {
  Channel c;
  c.Id = r.RequireString("id");
  for (const auto& p : r.Array("presences")) c.Presences.push_back(ReadUserPresence(p));
  c.Self = ReadUserPresence(r.Object("self"));
  c.RoomName = r.String("room_name");
  c.GroupId = r.String("group_id");
  c.UserIdOne = r.String("user_id_one");
  c.UserIdTwo = r.String("user_id_two");
  return c;
}

json::Json ToJson(const ChannelPresenceEvent& e) {
  json::Json j = json::Json::object();
  j["channel_id"] = e.ChannelId;
  json::Json joins = json::Json::array();
  for (const auto& p : e.Joins) joins.push_back(ToJson(p));
  json::Json leaves = json::Json::array();
  for (const auto& p : e.Leaves) leaves.push_back(ToJson(p));
  if (!joins.empty()) j["joins"] = std::move(joins);
  if (!leaves.empty()) j["leaves"] = std::move(leaves);
  return j;
}

ChannelPresenceEvent ReadChannelPresenceEvent(const Reader& r) {
  ChannelPresenceEvent e;
  e.ChannelId = r.RequireString("channel_id");
  for (const auto& p : r.Array("joins")) e.Joins.push_back(ReadUserPresence(p));
  for (const auto& p : r.Array("leaves")) e.Leaves.push_back(ReadUserPresence(p));
  return e;
}

json::Json ErrorBody(int grpcCode, std::string_view message) {
  return {{"code", grpcCode}, {"message", std::string(message)}};
}

}  // namespace tilvane::backend::wire
