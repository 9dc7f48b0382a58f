#include "platform/backend/WireJson.h"

#include <charconv>
#include <concepts>
#include <limits>
#include <cstdio>
#include <ctime>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/core/Log.h"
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

int Reader::Int32(std::string_view field, int absent) const {
  if (!Has(field)) return absent;
  const std::int64_t value = Int(field);
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) Fail(field, "is out of range");
  return static_cast<int>(value);
}

std::int64_t Reader::Int(std::string_view field) const {
  const json::Json* value = Find(field);
  if (!value) return 0;
  if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t{INT64_MAX}) Fail(field, "is out of range");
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

std::vector<const json::Json*> Reader::Entries(std::string_view field) const {
  std::vector<const json::Json*> items;
  const json::Json* value = Find(field);
  if (!value) return items;
  if (!value->is_array()) Fail(field, "is not a list");
  for (const auto& item : *value) items.push_back(&item);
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
  if (session.Created) object["created"] = true;
  object["token"] = session.AuthToken;
  if (!session.RefreshToken.empty()) object["refresh_token"] = session.RefreshToken;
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
  if (const json::Json* vars = json::Find(*claims, "vrs"); vars && vars->is_object())
    for (const auto& [name, value] : vars->items())
      if (value.is_string()) session.Vars[name] = value.get<std::string>();
  if (session.UserId.empty()) reader.Fail("token", "names no user");
  return session;
}

std::map<std::string, std::string> ReadVars(const Reader& reader, std::string_view field) {
  std::map<std::string, std::string> vars;
  if (!reader.Has(field)) return vars;
  const Reader object = reader.Object(field);
  for (const auto& [name, value] : object.Value().items()) {
    if (!value.is_string()) reader.Fail(field, "holds a value that is not text");
    vars[name] = value.get<std::string>();
  }
  return vars;
}

namespace {

// How a field is written and read. Written: empty texts, zeros, false and empty lists are left out, as
// the protocol's JSON mapping does, unless Always. Read: a Required field must be there; a WriteOnly one
// is not read back.
enum FieldFlags : unsigned { Always = 1, Required = 2, WriteOnly = 4 };

// Writes the fields of one record into a JSON object.
class FieldWriter {
 public:
  json::Json object = json::Json::object();

  void Text(const char* field, const std::string& value, unsigned flags = 0, const char* = "") {
    if ((flags & Always) || !value.empty()) object[field] = value;
  }
  template <class N>
  void Int(const char* field, const N& value, unsigned flags = 0, N = 0) {
    if ((flags & Always) || value != 0) object[field] = value;
  }
  void Bool(const char* field, const bool& value) {
    if (value) object[field] = true;
  }
  void Time(const char* field, const std::int64_t& value, unsigned = 0) {
    if (value != 0) object[field] = FormatTime(value);
  }
  void Vars(const char* field, const std::map<std::string, std::string>& vars) {
    if (!vars.empty()) object[field] = vars;
  }
  template <class T>
  void Record(const char* field, const T& value) {
    object[field] = ToJson(value);
  }
  template <class T>
  void List(const char* field, const std::vector<T>& values, unsigned flags = 0) {
    if ((flags & Always) || !values.empty()) object[field] = ToJsonList(values);
  }
  // A list of objects that each hold only an id: {"devices": [{"id": ...}]}.
  void Ids(const char* field, const std::vector<std::string>& ids) {
    json::Json list = json::Json::array();
    for (const auto& id : ids) list.push_back({{"id", id}});
    if (!list.empty()) object[field] = std::move(list);
  }
};

// Reads the fields of one record from a reader, into a record made with its defaults.
class FieldReader {
 public:
  explicit FieldReader(const Reader& reader) : _r(reader) {}

  void Text(const char* field, std::string& value, unsigned flags = 0, const char* absent = "") {
    if (flags & Required) value = _r.RequireString(field);
    else value = _r.Has(field) ? _r.String(field) : absent;
  }
  template <class N>
  void Int(const char* field, N& value, unsigned = 0, N absent = 0) {
    if constexpr (sizeof(N) < sizeof(std::int64_t)) value = _r.Int32(field, absent);
    else value = _r.Has(field) ? _r.Int(field) : absent;
  }
  void Bool(const char* field, bool& value) { value = _r.Bool(field); }
  void Time(const char* field, std::int64_t& value, unsigned flags = 0) {
    if (!(flags & WriteOnly)) value = _r.Time(field);
  }
  void Vars(const char* field, std::map<std::string, std::string>& vars) { vars = ReadVars(_r, field); }
  template <class T>
  void Record(const char* field, T& value) {
    value = Read<T>(_r.Object(field));
  }
  template <class T>
  void List(const char* field, std::vector<T>& values, unsigned = 0) {
    values = ReadList<T>(_r, field);
  }
  void Ids(const char* field, std::vector<std::string>& ids) {
    for (const auto& item : _r.Array(field)) ids.push_back(item.String("id"));
  }
  [[noreturn]] void Fail(const char* field, std::string_view problem) const { _r.Fail(field, problem); }
  bool Has(const char* field) const { return _r.Has(field); }

 private:
  const Reader& _r;
};

// The field lists, one per record, in the order they are written. `R` is the record, const when written.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class V, RecordOf<StorageObjectWrite> R>
void Fields(V& v, R& o) {
  v.Text("collection", o.Collection, Always | Required);
  v.Text("key", o.Key, Always | Required);
  v.Text("value", o.Value, Always | Required);
  v.Text("version", o.Version);
  // Absent permissions take the protocol's defaults (owner read, owner write), so zeros are written.
  v.Int("permission_read", o.PermissionRead, Always, 1);
  v.Int("permission_write", o.PermissionWrite, Always, 1);
}

template <class V, RecordOf<StorageObjectId> R>
void Fields(V& v, R& o) {
  v.Text("collection", o.Collection, Always | Required);
  v.Text("key", o.Key, Always | Required);
  v.Text("user_id", o.UserId);
  v.Text("version", o.Version);
}

template <class V, RecordOf<StorageObject> R>
void Fields(V& v, R& o) {
  v.Text("collection", o.Collection, Always | Required);
  v.Text("key", o.Key, Always | Required);
  v.Text("user_id", o.UserId);
  v.Text("value", o.Value, Always);
  v.Text("version", o.Version);
  v.Int("permission_read", o.PermissionRead);
  v.Int("permission_write", o.PermissionWrite);
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.UpdateTime);
}

template <class V, RecordOf<StorageObjectAck> R>
void Fields(V& v, R& o) {
  v.Text("collection", o.Collection, Always);
  v.Text("key", o.Key, Always);
  v.Text("version", o.Version);
  v.Text("user_id", o.UserId);
}

template <class V, RecordOf<User> R>
void Fields(V& v, R& o) {
  v.Text("id", o.Id, Always | Required);
  v.Text("username", o.Username, Always);
  v.Text("display_name", o.DisplayName);
  v.Text("avatar_url", o.AvatarUrl);
  v.Text("lang_tag", o.LangTag);
  v.Text("location", o.Location);
  v.Text("timezone", o.Timezone);
  v.Text("metadata", o.Metadata, 0, "{}");
  v.Bool("online", o.Online);
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.UpdateTime);
}

template <class V, RecordOf<Account> R>
void Fields(V& v, R& o) {
  v.Record("user", o.User);
  v.Text("wallet", o.Wallet, Always, "{}");
  v.Text("email", o.Email);
  v.Text("custom_id", o.CustomId);
  v.Ids("devices", o.DeviceIds);
}

template <class V, RecordOf<Notification> R>
void Fields(V& v, R& o) {
  v.Text("id", o.Id, Always | Required);
  v.Text("subject", o.Subject);
  v.Text("content", o.Content);
  v.Int("code", o.Code);
  v.Text("sender_id", o.SenderId);
  v.Time("create_time", o.CreateTime);
  v.Bool("persistent", o.Persistent);
}

template <class V, RecordOf<ChannelMessage> R>
void Fields(V& v, R& o) {
  v.Text("channel_id", o.ChannelId, Always | Required);
  v.Text("message_id", o.MessageId, Always);
  v.Int("code", o.Code);
  v.Text("sender_id", o.SenderId);
  v.Text("username", o.Username);
  v.Text("content", o.Content, Always);
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.UpdateTime);
  v.Bool("persistent", o.Persistent);
  v.Text("room_name", o.RoomName);
  v.Text("group_id", o.GroupId);
  v.Text("user_id_one", o.UserIdOne);
  v.Text("user_id_two", o.UserIdTwo);
}

template <class V, RecordOf<ChannelMessageAck> R>
void Fields(V& v, R& o) {
  v.Text("channel_id", o.ChannelId, Always | Required);
  v.Text("message_id", o.MessageId, Always);
  v.Text("username", o.Username);
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.CreateTime, WriteOnly);  // an acknowledged message is new: never updated
  v.Bool("persistent", o.Persistent);
}

template <class V, RecordOf<UserPresence> R>
void Fields(V& v, R& o) {
  v.Text("user_id", o.UserId, Always);
  v.Text("session_id", o.SessionId, Always);
  v.Text("username", o.Username, Always);
  v.Bool("persistence", o.Persistence);
  v.Text("status", o.Status);
}

template <class V, RecordOf<Channel> R>
void Fields(V& v, R& o) {
  v.Text("id", o.Id, Always | Required);
  v.List("presences", o.Presences, Always);
  v.Record("self", o.Self);
  v.Text("room_name", o.RoomName);
  v.Text("group_id", o.GroupId);
  v.Text("user_id_one", o.UserIdOne);
  v.Text("user_id_two", o.UserIdTwo);
}

template <class V, RecordOf<ChannelPresenceEvent> R>
void Fields(V& v, R& o) {
  v.Text("channel_id", o.ChannelId, Always | Required);
  v.List("joins", o.Joins);
  v.List("leaves", o.Leaves);
}

// The account body of a sign-in, link or unlink: the kind's own fields, then the session vars.
template <class V, RecordOf<Credential> R>
void Fields(V& v, R& o) {
  switch (o.Kind) {
    case CredentialKind::Custom:
    case CredentialKind::Device:
      v.Text("id", o.Id, Always | Required);
      break;
    case CredentialKind::Email:
      v.Text("email", o.Email, Always | Required);
      v.Text("password", o.Password, Always | Required);
      break;
    case CredentialKind::Google:
      v.Text("token", o.Token, Always | Required);
      break;
  }
  v.Vars("vars", o.Vars);
}

template <class V, RecordOf<Tournament> R>
void Fields(V& v, R& o) {
  v.Text("id", o.Id, Always | Required);
  v.Text("title", o.Title);
  v.Text("description", o.Description);
  v.Int("category", o.Category);
  v.Int("sort_order", o.SortOrder, Always, 1);
  v.Int("size", o.Size);
  v.Int("max_size", o.MaxSize);
  v.Int("max_num_score", o.MaxNumScore);
  v.Bool("can_enter", o.CanEnter);
  v.Text("metadata", o.Metadata, 0, "{}");
  v.Time("create_time", o.CreateTime);
  v.Time("start_time", o.StartTime);
  v.Time("end_time", o.EndTime);
  v.Int("duration", o.Duration);
  v.Bool("join_required", o.JoinRequired);
  v.Bool("authoritative", o.Authoritative);
}

template <class V, RecordOf<LeaderboardRecord> R>
void Fields(V& v, R& o) {
  v.Text("leaderboard_id", o.LeaderboardId);
  v.Text("owner_id", o.OwnerId, Always | Required);
  v.Text("username", o.Username);
  v.Int("score", o.Score);
  v.Int("subscore", o.Subscore);
  v.Int("num_score", o.NumScore);
  v.Text("metadata", o.Metadata, 0, "{}");
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.UpdateTime);
  v.Int("rank", o.Rank);
  v.Int("max_num_score", o.MaxNumScore);
}

template <class V, RecordOf<Group> R>
void Fields(V& v, R& o) {
  v.Text("id", o.Id, Always | Required);
  v.Text("creator_id", o.CreatorId);
  v.Text("name", o.Name, Always);
  v.Text("description", o.Description);
  v.Text("lang_tag", o.LangTag);
  v.Text("metadata", o.Metadata, 0, "{}");
  v.Text("avatar_url", o.AvatarUrl);
  v.Bool("open", o.Open);
  v.Int("edge_count", o.EdgeCount);
  v.Int("max_count", o.MaxCount);
  v.Time("create_time", o.CreateTime);
  v.Time("update_time", o.UpdateTime);
}

// A membership's standing travels as its number; a number outside the four standings is refused.
template <class V, class R>
void MemberState(V& v, R& o) {
  if constexpr (std::is_const_v<R>) {
    const int state = static_cast<int>(o.State);
    v.Int("state", state, Always);
  } else {
    int state = 2;
    v.Int("state", state, 0, 2);
    if (state < 0 || state > 3) v.Fail("state", "is not a group standing");
    o.State = static_cast<GroupMemberState>(state);
  }
}

template <class V, RecordOf<UserGroup> R>
void Fields(V& v, R& o) {
  v.Record("group", o.Group);
  MemberState(v, o);
}

template <class V, RecordOf<GroupUser> R>
void Fields(V& v, R& o) {
  v.Record("user", o.User);
  MemberState(v, o);
}

// A friend's state travels as its number; a number outside the four states is refused, and a friend
// without its user is unreadable.
template <class V, RecordOf<Friend> R>
void Fields(V& v, R& o) {
  if constexpr (std::is_const_v<R>) {
    v.Record("user", o.User);
    const int state = static_cast<int>(o.State);
    v.Int("state", state, Always);
  } else {
    if (!v.Has("user")) v.Fail("user", "is missing");
    v.Record("user", o.User);
    int state = 0;
    v.Int("state", state, 0, 0);
    if (state < 0 || state > 3) v.Fail("state", "is not a friend state");
    o.State = static_cast<FriendState>(state);
  }
  v.Time("update_time", o.UpdateTime);
}

}  // namespace

template <class T>
json::Json ToJson(const T& record) {
  FieldWriter writer;
  Fields(writer, record);
  return std::move(writer.object);
}

template <class T>
T Read(const Reader& reader) {
  T record;
  FieldReader fields(reader);
  Fields(fields, record);
  return record;
}

Credential ReadCredential(CredentialKind kind, const Reader& reader) {
  Credential credential;
  credential.Kind = kind;
  FieldReader fields(reader);
  Fields(fields, credential);
  return credential;
}

template <class T>
json::Json ToJsonList(const std::vector<T>& records) {
  json::Json list = json::Json::array();
  for (const auto& record : records) list.push_back(ToJson(record));
  return list;
}

template <class T>
std::vector<T> ReadList(const Reader& reader, std::string_view field) {
  std::vector<T> records;
  for (const auto& item : reader.Array(field)) records.push_back(Read<T>(item));
  return records;
}

#define TILVANE_WIRE_RECORD(T)                                   \
  template json::Json ToJson(const T&);                          \
  template T Read<T>(const Reader&);                             \
  template json::Json ToJsonList(const std::vector<T>&);         \
  template std::vector<T> ReadList<T>(const Reader&, std::string_view);
TILVANE_WIRE_RECORD(StorageObjectWrite)
TILVANE_WIRE_RECORD(StorageObjectId)
TILVANE_WIRE_RECORD(StorageObject)
TILVANE_WIRE_RECORD(StorageObjectAck)
TILVANE_WIRE_RECORD(User)
TILVANE_WIRE_RECORD(Account)
TILVANE_WIRE_RECORD(Notification)
TILVANE_WIRE_RECORD(ChannelMessage)
TILVANE_WIRE_RECORD(ChannelMessageAck)
TILVANE_WIRE_RECORD(UserPresence)
TILVANE_WIRE_RECORD(Channel)
TILVANE_WIRE_RECORD(ChannelPresenceEvent)
TILVANE_WIRE_RECORD(Tournament)
TILVANE_WIRE_RECORD(LeaderboardRecord)
TILVANE_WIRE_RECORD(Group)
TILVANE_WIRE_RECORD(UserGroup)
TILVANE_WIRE_RECORD(GroupUser)
TILVANE_WIRE_RECORD(Friend)
#undef TILVANE_WIRE_RECORD
template json::Json ToJson(const Credential&);

namespace {
std::vector<LeaderboardRecord> ReadEachRecord(const Reader& reader, std::string_view field) {
  std::vector<LeaderboardRecord> records;
  std::size_t place = 0;
  for (const json::Json* item : reader.Entries(field)) {
    ++place;
    try {
      records.push_back(Read<LeaderboardRecord>(Reader(*item, reader.Operation(), reader.ReadingSide())));
    } catch (const ApiResponseException& e) {
      core::Log::Warning("[Backend]: Skipped leaderboard record " + std::to_string(place) + " of \"" +
                         std::string(field) + "\": " + e.what());
    }
  }
  return records;
}
}  // namespace

TournamentRecordList ReadRecordList(const Reader& reader) {
  TournamentRecordList list;
  list.Records = ReadEachRecord(reader, "records");
  list.OwnerRecords = ReadEachRecord(reader, "owner_records");
  list.NextCursor = reader.String("next_cursor");
  list.PrevCursor = reader.String("prev_cursor");
  list.RankCount = reader.Int("rank_count");
  return list;
}

json::Json ErrorBody(int grpcCode, std::string_view message) {
  return {{"code", grpcCode}, {"message", std::string(message)}};
}

}  // namespace tilvane::backend::wire
