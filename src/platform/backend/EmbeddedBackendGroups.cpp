// The embedded backend's groups: the tables, the player's calls and the server's.
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Uuid.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

// These four are gRPC status codes; Fail pairs each with an HTTP status.
constexpr int InvalidArgument = 3;
constexpr int NotFound = 5;
constexpr int AlreadyExists = 6;
constexpr int PermissionDenied = 7;
// Text limits count bytes, not characters: a name of two-byte UTF-8 letters is full at 64 of them.
constexpr std::size_t MaxNameBytes = 128;
constexpr std::size_t MaxDescriptionBytes = 1024;
constexpr std::size_t MaxUrlBytes = 512;
constexpr int MaxMemberLimit = 10000;

[[noreturn]] void Fail(int status, int grpc, const std::string& message) {
  throw ApiResponseException(status, message, grpc);
}
[[noreturn]] void BadInput(const std::string& message) { Fail(400, InvalidArgument, message); }
std::int64_t Now() { return core::Clock::Current().UnixSeconds(); }

// Names compare without regard to ASCII case, so "Wolves" and "wolves" cannot both exist, and the
// name lookups below inherit that rule. Member states are stored as numbers: 0 is the superadmin,
// up to 2 is a member, 3 is a request to join. There is no foreign key between the tables, so
// whoever deletes a group must delete its member rows as well.
constexpr const char* kGroupSchema = R"(
CREATE TABLE IF NOT EXISTS groups (
  id TEXT PRIMARY KEY, creator_id TEXT NOT NULL, name TEXT NOT NULL UNIQUE COLLATE NOCASE,
  description TEXT NOT NULL, lang_tag TEXT NOT NULL, metadata TEXT NOT NULL, avatar_url TEXT NOT NULL,
  open INTEGER NOT NULL, max_count INTEGER NOT NULL, create_time INTEGER NOT NULL, update_time INTEGER NOT NULL,
  server_owned INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS group_members (
  group_id TEXT NOT NULL, user_id TEXT NOT NULL, state INTEGER NOT NULL, seq INTEGER NOT NULL,
  PRIMARY KEY (group_id, user_id));
CREATE INDEX IF NOT EXISTS group_members_user ON group_members (user_id);
)";

// The column order is a contract with ReadGroupRow, which reads by position. The count comes last
// and leaves out state 3, so pending requests take up no place. The text ends in a space so that
// callers can append their WHERE clause.
constexpr const char* kGroupColumns =
    "SELECT id, creator_id, name, description, lang_tag, metadata, avatar_url, open, max_count, create_time, "
    "update_time, (SELECT COUNT(*) FROM group_members m WHERE m.group_id = g.id AND m.state <= 2) FROM groups g ";

// Reads twelve columns in kGroupColumns order, starting at first. A query that puts columns of its
// own in front passes their number, as ListUserGroups does with 1.
Group ReadGroupRow(const SqliteStatement& row, int first = 0) {
  Group g;
  g.Id = row.Text(first + 0);
  g.CreatorId = row.Text(first + 1);
  g.Name = row.Text(first + 2);
  g.Description = row.Text(first + 3);
  g.LangTag = row.Text(first + 4);
  g.Metadata = row.Text(first + 5);
  g.AvatarUrl = row.Text(first + 6);
  g.Open = row.Int(first + 7) != 0;
  g.MaxCount = static_cast<int>(row.Int(first + 8));
  g.CreateTime = row.Int(first + 9);
  g.UpdateTime = row.Int(first + 10);
  g.EdgeCount = static_cast<int>(row.Int(first + 11));
  return g;
}

void CheckText(const std::string& text, std::size_t max, const char* what) {
  if (text.size() > max) BadInput(std::string(what) + " is too long");
}

// Covers creation only. The two update methods repeat the text checks field by field, because
// there an absent field means no change, so a new limit has to be added in all three places.
void CheckGroup(const GroupCreate& group) {
  if (group.Name.empty()) BadInput("Group name must be set");
  CheckText(group.Name, MaxNameBytes, "Group name");
  CheckText(group.Description, MaxDescriptionBytes, "Group description");
  CheckText(group.AvatarUrl, MaxUrlBytes, "Group avatar URL");
  CheckText(group.LangTag, 18, "Group language tag");
  if (group.MaxCount < 1 || group.MaxCount > MaxMemberLimit) BadInput("Group max count must be 1 to 10000");
}

void CheckLimit(int limit) {
  if (limit < 1 || limit > 100) BadInput("Invalid limit - limit must be between 1 and 100");
}

// An absent state passes and means no filter. Callers use this for the throw and ignore the
// returned value.
std::optional<int> CheckState(std::optional<int> state) {
  if (state && (*state < 0 || *state > 3)) BadInput("Invalid state - must be 0 to 3");
  return state;
}

void CheckGroupId(const std::string& id) {
  if (id.empty() || id.size() > 64) BadInput("Group ID must be set");
}

}  // namespace

void EmbeddedBackend::CreateGroupTables() { _db->Execute(kGroupSchema); }

// Takes no lock, like MemberState and IsServerGroup; the callers here already hold _mutex.
std::optional<Group> EmbeddedBackend::ReadGroup(const std::string& id) {
  SqliteStatement row(*_db, std::string(kGroupColumns) + "WHERE id = ?");
  row.Bind(1, id);
  if (!row.Step()) return std::nullopt;
  return ReadGroupRow(row);
}

// No value means no row at all. Someone still waiting to be let in does have a row, with state 3,
// so a value alone does not prove membership.
std::optional<GroupMemberState> EmbeddedBackend::MemberState(const std::string& groupId, const std::string& userId) {
  SqliteStatement row(*_db, "SELECT state FROM group_members WHERE group_id = ? AND user_id = ?");
  row.Bind(1, groupId).Bind(2, userId);
  if (!row.Step()) return std::nullopt;
  return static_cast<GroupMemberState>(row.Int(0));
}

// Also false for an id that does not exist, so the player calls test ReadGroup first to answer 404
// for an unknown group.
bool EmbeddedBackend::IsServerGroup(const std::string& id) {
  SqliteStatement row(*_db, "SELECT server_owned FROM groups WHERE id = ?");
  row.Bind(1, id);
  return row.Step() && row.Int(0) != 0;
}

namespace {

// Writes the group and its first member as two inserts, so it must run inside the caller's
// transaction; otherwise a failure between them could leave a group without a superadmin. The
// returned Group is built here, not read back, so a new column has to be set here as well as in
// ReadGroupRow.
Group InsertGroup(SqliteDatabase& db, const std::string& creatorId, const GroupCreate& group,
                  const std::string& metadata, bool serverOwned) {
  {
    // Asking first turns a clash into a 409 with a clear message; the UNIQUE constraint alone
    // would surface as a database error.
    SqliteStatement taken(db, "SELECT 1 FROM groups WHERE name = ?");
    taken.Bind(1, group.Name);
    if (taken.Step()) Fail(409, AlreadyExists, "Group name is in use");
  }
  Group g;
  g.Id = crypto::Uuid::NewUuid();
  g.CreatorId = creatorId;
  g.Name = group.Name;
  g.Description = group.Description;
  g.LangTag = group.LangTag.empty() ? "en" : group.LangTag;
  g.Metadata = metadata;
  g.AvatarUrl = group.AvatarUrl;
  g.Open = group.Open;
  g.MaxCount = group.MaxCount;
  g.CreateTime = g.UpdateTime = Now();
  // Matches the creator's member row inserted below. A max count of at least 1, enforced by
  // CheckGroup, leaves room for it.
  g.EdgeCount = 1;
  SqliteStatement(db,
                  "INSERT INTO groups (id, creator_id, name, description, lang_tag, metadata, avatar_url, open, "
                  "max_count, create_time, update_time, server_owned) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(1, g.Id)
      .Bind(2, g.CreatorId)
      .Bind(3, g.Name)
      .Bind(4, g.Description)
      .Bind(5, g.LangTag)
      .Bind(6, g.Metadata)
      .Bind(7, g.AvatarUrl)
      .Bind(8, std::int64_t{g.Open})
      .Bind(9, std::int64_t{g.MaxCount})
      .Bind(10, g.CreateTime)
      .Bind(11, g.UpdateTime)
      .Bind(12, std::int64_t{serverOwned})
      .Run();
  SqliteStatement(db,
                  "INSERT INTO group_members (group_id, user_id, state, seq) VALUES (?, ?, 0, "
                  "(SELECT COALESCE(MAX(seq), 0) + 1 FROM group_members))")
      .Bind(1, g.Id)
      .Bind(2, creatorId)
      .Run();
  return g;
}

}  // namespace

// Players cannot supply metadata: their groups start with an empty JSON object.
Group EmbeddedBackend::CreateGroup(const std::string& token, const GroupCreate& group) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  CheckGroup(group);
  SqliteDatabase::Transaction transaction(*_db);
  Group created = InsertGroup(*_db, claims.userId, group, "{}", false);
  transaction.Commit();
  return created;
}

// Sets server_owned, which makes UpdateGroup, JoinGroup and DeleteGroup refuse players with a 403,
// the creator included, although the creator still gets the superadmin row.
Group EmbeddedBackend::CreateGroupAsServer(const std::string& creatorId, const GroupCreate& group,
                                           const std::string& metadata) {
  std::lock_guard lock(_mutex);
  CheckGroup(group);
  ReadUser(creatorId);  // the creator must exist
  SqliteDatabase::Transaction transaction(*_db);
  Group created = InsertGroup(*_db, creatorId, group, metadata.empty() ? "{}" : metadata, true);
  transaction.Commit();
  return created;
}

// Only fields that hold a value change; a description holding an empty string is cleared, while an
// absent one is kept. Every check comes before the transaction opens, so a bad field leaves the
// others unwritten.
void EmbeddedBackend::UpdateGroup(const std::string& token, const std::string& groupId, const GroupUpdate& update) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  CheckGroupId(groupId);
  if (!ReadGroup(groupId)) Fail(404, NotFound, "Group not found");
  if (IsServerGroup(groupId)) Fail(403, PermissionDenied, "This group changes only through the game's functions");
  const auto state = MemberState(groupId, claims.userId);
  // Lower numbers carry more rights, so anything above Admin is refused. The test for a missing
  // row must come first, as it guards the dereference.
  if (!state || *state > GroupMemberState::Admin) Fail(403, PermissionDenied, "Not a group admin");
  if (update.Name) {
    if (update.Name->empty()) BadInput("Group name must be set");
    CheckText(*update.Name, MaxNameBytes, "Group name");
    // The group's own row is left out, so renaming "wolves" to "Wolves" does not clash with
    // itself.
    SqliteStatement taken(*_db, "SELECT 1 FROM groups WHERE name = ? AND id != ?");
    taken.Bind(1, *update.Name).Bind(2, groupId);
    if (taken.Step()) Fail(409, AlreadyExists, "Group name is in use");
  }
  if (update.Description) CheckText(*update.Description, MaxDescriptionBytes, "Group description");
  if (update.AvatarUrl) CheckText(*update.AvatarUrl, MaxUrlBytes, "Group avatar URL");
  if (update.LangTag) CheckText(*update.LangTag, 18, "Group language tag");
  SqliteDatabase::Transaction transaction(*_db);
  // A column name cannot be a bound parameter, so it is joined into the SQL text. Pass only
  // literals as column; the value itself is bound.
  const auto set = [&](const char* column, const std::optional<std::string>& value) {
    if (!value) return;
    SqliteStatement(*_db, std::string("UPDATE groups SET ") + column + " = ? WHERE id = ?")
        .Bind(1, *value)
        .Bind(2, groupId)
        .Run();
  };
  set("name", update.Name);
  set("description", update.Description);
  set("lang_tag", update.LangTag);
  set("avatar_url", update.AvatarUrl);
  if (update.Open)
    SqliteStatement(*_db, "UPDATE groups SET open = ? WHERE id = ?").Bind(1, std::int64_t{*update.Open}).Bind(2, groupId).Run();
  // Runs even when no field was given, so an empty update still moves update_time.
  SqliteStatement(*_db, "UPDATE groups SET update_time = ? WHERE id = ?").Bind(1, Now()).Bind(2, groupId).Run();
  transaction.Commit();
}

// An open group admits the player at once with state 2; a closed one records a request with state
// 3.
void EmbeddedBackend::JoinGroup(const std::string& token, const std::string& groupId) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  CheckGroupId(groupId);
  const auto group = ReadGroup(groupId);
  if (!group) Fail(404, NotFound, "Group not found");
  if (IsServerGroup(groupId)) Fail(403, PermissionDenied, "This group changes only through the game's functions");
  // Comes before the capacity test, so a member of a full group gets a quiet success. It also
  // keeps the plain INSERT from hitting the primary key.
  if (MemberState(groupId, claims.userId)) return;  // already a member or asking
  // Only open groups are tested, since a request adds nothing to EdgeCount. With MaxCount 10, a
  // count of 9 admits one more and 10 refuses. The comparison is >= because SetGroupMemberAsServer
  // does not look at MaxCount and can take the count past it.
  if (group->Open && group->EdgeCount >= group->MaxCount) Fail(400, InvalidArgument, "Group is full");
  SqliteStatement(*_db,
                  "INSERT INTO group_members (group_id, user_id, state, seq) VALUES (?, ?, ?, "
                  "(SELECT COALESCE(MAX(seq), 0) + 1 FROM group_members))")
      .Bind(1, groupId)
      .Bind(2, claims.userId)
      .Bind(3, std::int64_t{group->Open ? 2 : 3})
      .Run();
}

void EmbeddedBackend::DeleteGroup(const std::string& token, const std::string& groupId) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  CheckGroupId(groupId);
  if (!ReadGroup(groupId)) Fail(404, NotFound, "Group not found");
  if (IsServerGroup(groupId)) Fail(403, PermissionDenied, "This group changes only through the game's functions");
  const auto state = MemberState(groupId, claims.userId);
  // An empty optional differs from every state, so this refuses non-members as well as lower
  // ranks.
  if (state != GroupMemberState::Superadmin) Fail(403, PermissionDenied, "Not a group superadmin");
  SqliteDatabase::Transaction transaction(*_db);
  SqliteStatement(*_db, "DELETE FROM group_members WHERE group_id = ?").Bind(1, groupId).Run();
  SqliteStatement(*_db, "DELETE FROM groups WHERE id = ?").Bind(1, groupId).Run();
  transaction.Commit();
}

// The token only has to be valid: userId may be someone other than the caller.
UserGroupList EmbeddedBackend::ListUserGroups(const std::string& token, const std::string& userId, int limit,
                                              std::optional<int> state, const std::string& cursor) {
  std::lock_guard lock(_mutex);
  Authorize(token);
  CheckLimit(limit);
  CheckState(state);
  // No cursor is ever handed out here, so any that arrives is refused; groups beyond limit are
  // simply left off.
  if (!cursor.empty()) BadInput("Invalid cursor");
  if (userId.empty()) BadInput("User ID must be set");
  // A bound state of -1 switches the filter off through "? < 0", which is why the value is bound
  // twice. "m.state = 3" sorts as 0 or 1, putting joined groups ahead of pending requests, each
  // part in the order the rows were added. The member state is column 0, so the group's id is
  // column 1 and its count column 12.
  SqliteStatement row(*_db, std::string("SELECT m.state, g.* FROM (") + kGroupColumns +
                                ") g JOIN group_members m ON m.group_id = g.id WHERE m.user_id = ? "
                                "AND (? < 0 OR m.state = ?) ORDER BY m.state = 3, m.seq LIMIT ?");
  // The inner select names its count column; read the columns by position after the state.
  row.Bind(1, userId).Bind(2, std::int64_t{state.value_or(-1)}).Bind(3, std::int64_t{state.value_or(-1)}).Bind(4, std::int64_t{limit});
  UserGroupList list;
  while (row.Step()) list.UserGroups.push_back({ReadGroupRow(row, 1), static_cast<GroupMemberState>(row.Int(0))});
  return list;
}

GroupUserList EmbeddedBackend::ListGroupUsers(const std::string& token, const std::string& groupId, int limit,
                                              std::optional<int> state, const std::string& cursor) {
  std::lock_guard lock(_mutex);
  Authorize(token);
  CheckLimit(limit);
  CheckState(state);
  CheckGroupId(groupId);
  if (!cursor.empty()) BadInput("Invalid cursor");
  if (!ReadGroup(groupId)) Fail(404, NotFound, "Group not found");
  GroupUserList list;
  // GroupUsersAsServer locks _mutex again while this method holds it, so the mutex has to be a
  // recursive one. The whole group is loaded, with a user read for each member, before filter and
  // limit apply.
  for (GroupUser& user : GroupUsersAsServer(groupId)) {
    // Filtering precedes the limit test, so limit counts matching users only: limit 2 with state 3
    // gives the first two requests, however many members sort ahead of them.
    if (state && static_cast<int>(user.State) != *state) continue;
    if (static_cast<int>(list.GroupUsers.size()) == limit) break;
    list.GroupUsers.push_back(std::move(user));
  }
  return list;
}

std::optional<Group> EmbeddedBackend::ReadGroupAsServer(const std::string& groupId) {
  std::lock_guard lock(_mutex);
  return ReadGroup(groupId);
}

// Adds a member or changes a rank, with no check of rights or capacity. An unknown group or user
// is ignored without an error. On conflict only the state changes and seq stays, so a promoted
// member keeps their place in joining order.
void EmbeddedBackend::SetGroupMemberAsServer(const std::string& groupId, const std::string& userId,
                                             GroupMemberState state) {
  std::lock_guard lock(_mutex);
  if (!ReadGroup(groupId) || !FindUser("id", userId)) return;
  SqliteStatement(*_db,
                  "INSERT INTO group_members (group_id, user_id, state, seq) VALUES (?, ?, ?, "
                  "(SELECT COALESCE(MAX(seq), 0) + 1 FROM group_members)) "
                  "ON CONFLICT (group_id, user_id) DO UPDATE SET state = excluded.state")
      .Bind(1, groupId)
      .Bind(2, userId)
      .Bind(3, static_cast<std::int64_t>(state))
      .Run();
}

// Removing someone who is not in the group does nothing and raises no error. A pending request is
// removed the same way.
void EmbeddedBackend::RemoveGroupMemberAsServer(const std::string& groupId, const std::string& userId) {
  std::lock_guard lock(_mutex);
  SqliteStatement(*_db, "DELETE FROM group_members WHERE group_id = ? AND user_id = ?").Bind(1, groupId).Bind(2, userId).Run();
}

// Ordered by rank, then by when the row was added, with requests to join last. ListGroupUsers
// depends on this order when it cuts the list at its limit.
std::vector<GroupUser> EmbeddedBackend::GroupUsersAsServer(const std::string& groupId) {
  std::lock_guard lock(_mutex);
  SqliteStatement row(*_db, "SELECT user_id, state FROM group_members WHERE group_id = ? ORDER BY state, seq");
  row.Bind(1, groupId);
  // Rows are copied out first, so the ReadUser calls start only after the member query has been
  // stepped to its end.
  std::vector<std::pair<std::string, int>> members;
  while (row.Step()) members.emplace_back(row.Text(0), static_cast<int>(row.Int(1)));
  std::vector<GroupUser> users;
  for (const auto& [userId, state] : members) users.push_back({ReadUser(userId), static_cast<GroupMemberState>(state)});
  return users;
}

// Replaces the whole metadata text; nothing is merged, so a caller changing one key must send the
// rest too. The text is stored as received, not in a normalised form.
void EmbeddedBackend::SetGroupMetadataAsServer(const std::string& groupId, const std::string& metadata) {
  std::lock_guard lock(_mutex);
  const auto parsed = json::Parse(metadata);
  // Valid JSON of another kind, such as an array or null, is refused too.
  if (!parsed || !parsed->is_object()) BadInput("Group metadata must be a JSON object");
  if (metadata.size() > MaxValueBytes) BadInput("Group metadata is too large");
  // An unknown group matches no row, so the call then returns without an error.
  SqliteStatement(*_db, "UPDATE groups SET metadata = ?, update_time = ? WHERE id = ?")
      .Bind(1, metadata)
      .Bind(2, Now())
      .Bind(3, groupId)
      .Run();
}

// Follows the same steps as UpdateGroup but without the token, ownership and rank checks, so it is
// the way to change a server-owned group. A field added to GroupUpdate needs handling in both
// methods.
void EmbeddedBackend::UpdateGroupAsServer(const std::string& groupId, const GroupUpdate& update) {
  std::lock_guard lock(_mutex);
  if (!ReadGroup(groupId)) Fail(404, NotFound, "Group not found");
  if (update.Name) {
    if (update.Name->empty()) BadInput("Group name must be set");
    CheckText(*update.Name, MaxNameBytes, "Group name");
    SqliteStatement taken(*_db, "SELECT 1 FROM groups WHERE name = ? AND id != ?");
    taken.Bind(1, *update.Name).Bind(2, groupId);
    if (taken.Step()) Fail(409, AlreadyExists, "Group name is in use");
  }
  if (update.Description) CheckText(*update.Description, MaxDescriptionBytes, "Group description");
  if (update.AvatarUrl) CheckText(*update.AvatarUrl, MaxUrlBytes, "Group avatar URL");
  if (update.LangTag) CheckText(*update.LangTag, 18, "Group language tag");
  // Opened only once every field has passed, so a rejected update writes nothing.
  SqliteDatabase::Transaction transaction(*_db);
  const auto set = [&](const char* column, const std::optional<std::string>& value) {
    if (!value) return;
    SqliteStatement(*_db, std::string("UPDATE groups SET ") + column + " = ? WHERE id = ?")
        .Bind(1, *value)
        .Bind(2, groupId)
        .Run();
  };
  set("name", update.Name);
  set("description", update.Description);
  set("lang_tag", update.LangTag);
  set("avatar_url", update.AvatarUrl);
  if (update.Open)
    SqliteStatement(*_db, "UPDATE groups SET open = ? WHERE id = ?").Bind(1, std::int64_t{*update.Open}).Bind(2, groupId).Run();
  SqliteStatement(*_db, "UPDATE groups SET update_time = ? WHERE id = ?").Bind(1, Now()).Bind(2, groupId).Run();
  transaction.Commit();
}

// Works on any group, server-owned or not. An unknown id deletes nothing and is not an error.
void EmbeddedBackend::DeleteGroupAsServer(const std::string& groupId) {
  std::lock_guard lock(_mutex);
  SqliteDatabase::Transaction transaction(*_db);
  // Both deletes share one transaction, so member rows are not left pointing at a group that is
  // gone.
  SqliteStatement(*_db, "DELETE FROM group_members WHERE group_id = ?").Bind(1, groupId).Run();
  SqliteStatement(*_db, "DELETE FROM groups WHERE id = ?").Bind(1, groupId).Run();
  transaction.Commit();
}

bool EmbeddedBackend::IsServerGroupAsServer(const std::string& groupId) {
  std::lock_guard lock(_mutex);
  return IsServerGroup(groupId);
}

std::vector<Group> EmbeddedBackend::ServerGroupsAsServer() {
  std::lock_guard lock(_mutex);
  // create_time has whole seconds, so groups made within the same second would tie; rowid settles
  // their order.
  SqliteStatement row(*_db, std::string(kGroupColumns) + "WHERE server_owned = 1 ORDER BY create_time, g.rowid");
  std::vector<Group> groups;
  while (row.Step()) groups.push_back(ReadGroupRow(row));
  return groups;
}

User EmbeddedBackend::ReadUserAsServer(const std::string& userId) {
  std::lock_guard lock(_mutex);
  return ReadUser(userId);
}

std::vector<std::string> EmbeddedBackend::UserIdsAsServer() {
  std::lock_guard lock(_mutex);
  // The id breaks ties between users created in the same second, so repeated calls list them in
  // the same order.
  SqliteStatement row(*_db, "SELECT id FROM users ORDER BY create_time, id");
  std::vector<std::string> ids;
  while (row.Step()) ids.push_back(row.Text(0));
  return ids;
}

}  // namespace tilvane::backend
