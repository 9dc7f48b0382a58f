// The embedded backend's friends: one row per side of a friendship or request, the player's calls, and
// the notifications a request and its acceptance send.
#include <set>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/JsonWebToken.h"
#include "platform/backend/SqliteDatabase.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

// A gRPC status code, sent beside the HTTP status in each ApiResponseException raised here.
constexpr int InvalidArgument = 3;
constexpr int MaxFriendListLimit = 1000;
constexpr std::size_t MaxUsersPerCall = 100;

[[noreturn]] void BadInput(const std::string& message) { throw ApiResponseException(400, message, InvalidArgument); }
std::int64_t Now() { return core::Clock::Current().UnixSeconds(); }

// Each direction has its own row, so a friendship is two rows, (A, B) and (B, A), whose states can
// differ. The state column holds FriendState as a number. ListFriends' 0 to 3 range and the
// literal 3 in DeleteFriends rely on those numbers, so renumbering the enum would change the
// meaning of stored rows.
constexpr const char* kFriendSchema = R"(
CREATE TABLE IF NOT EXISTS friends (
  user_id TEXT NOT NULL, friend_id TEXT NOT NULL, state INTEGER NOT NULL, update_time INTEGER NOT NULL,
  seq INTEGER NOT NULL, PRIMARY KEY (user_id, friend_id));
CREATE INDEX IF NOT EXISTS friends_by_user ON friends (user_id, seq);
)";

// Numbers run across the whole table, not per user, so one user's rows may read 4, 7, 9. An empty
// table gives 1, which is why a listing that starts after 0 misses nothing. Two callers must not
// interleave between reading the number and storing it; the callers here hold _mutex.
std::int64_t NextSeq(SqliteDatabase& db) {
  SqliteStatement row(db, "SELECT IFNULL(MAX(seq), 0) + 1 FROM friends");
  row.Step();
  return row.Int(0);
}

// Writes one direction only; a change to both users needs two calls with the ids swapped, inside
// one transaction. An existing row gets a fresh seq as well as the new state, so it moves to the
// end of its owner's list.
void SetSide(SqliteDatabase& db, const std::string& userId, const std::string& friendId, FriendState state) {
  SqliteStatement(db,
                  "INSERT INTO friends (user_id, friend_id, state, update_time, seq) VALUES (?, ?, ?, ?, ?) ON "
                  "CONFLICT (user_id, friend_id) DO UPDATE SET state = excluded.state, update_time = "
                  "excluded.update_time, seq = excluded.seq")
      .Bind(1, userId)
      .Bind(2, friendId)
      .Bind(3, static_cast<std::int64_t>(state))
      .Bind(4, Now())
      .Bind(5, NextSeq(db))
      .Run();
}

// Reads how userId sees friendId, not the reverse. No value means there is no row, which differs
// from every stored state.
std::optional<FriendState> SideState(SqliteDatabase& db, const std::string& userId, const std::string& friendId) {
  SqliteStatement row(db, "SELECT state FROM friends WHERE user_id = ? AND friend_id = ?");
  row.Bind(1, userId).Bind(2, friendId);
  if (!row.Step()) return std::nullopt;
  return static_cast<FriendState>(row.Int(0));
}

}  // namespace

void EmbeddedBackend::CreateFriendTables() { _db->Execute(kFriendSchema); }

// Resolves ids first and then usernames, keeping first-seen order. Users that FindUser does not
// find are dropped without an error, and one named by both id and username comes back once.
std::vector<std::string> EmbeddedBackend::NamedUsers(const std::vector<std::string>& ids,
                                                     const std::vector<std::string>& usernames) {
  // The limit counts entries as given, before duplicates are removed: 60 ids and 41 usernames make
  // 101 and are refused, even if they name the same people.
  if (ids.size() + usernames.size() > MaxUsersPerCall) BadInput("Too many users named");
  std::vector<std::string> found;
  std::set<std::string> seen;
  const auto add = [&](const std::optional<std::string>& id) {
    if (id && seen.insert(*id).second) found.push_back(*id);
  };
  for (const auto& id : ids) add(FindUser("id", id));
  for (const auto& name : usernames) add(FindUser("username", name));
  return found;
}

// One call both asks and accepts. If A adds B, A's row becomes InviteSent and B's InviteReceived.
// If B then adds A, B's row reads InviteReceived, so both rows become Friend and A is told of the
// acceptance.
void EmbeddedBackend::AddFriends(const std::string& token, const std::vector<std::string>& ids,
                                 const std::vector<std::string>& usernames) {
  if (ids.empty() && usernames.empty()) BadInput("Specify at least one ID or username");
  // Notices are gathered under the lock and sent after the block ends, so nobody hears of a change
  // before it is committed, and _mutex is not held by this call while sending.
  std::vector<std::pair<std::string, Notification>> notices;
  {
    std::lock_guard lock(_mutex);
    const Claims claims = Authorize(token);
    const std::vector<std::string> targets = NamedUsers(ids, usernames);
    // Checked over the whole list before any write, so naming oneself refuses the call for the
    // other targets too.
    for (const auto& target : targets)
      if (target == claims.userId) BadInput("Cannot add self as friend");
    SqliteDatabase::Transaction transaction(*_db);
    for (const auto& target : targets) {
      // The caller's own row picks the branch; the target's row is read only when the caller has
      // none.
      const std::optional<FriendState> mine = SideState(*_db, claims.userId, target);
      Notification notice;
      notice.Content = json::Dump(json::Json{{"username", claims.username}});
      notice.SenderId = claims.userId;
      notice.Persistent = true;
      if (mine == FriendState::InviteReceived) {
        SetSide(*_db, claims.userId, target, FriendState::Friend);
        SetSide(*_db, target, claims.userId, FriendState::Friend);
        notice.Code = FriendAcceptedCode;
        notice.Subject = claims.username + " accepted your friend request";
      } else if (!mine) {
        // A user who blocked the caller keeps the block, and hears nothing.
        if (SideState(*_db, target, claims.userId) == FriendState::Blocked) continue;
        SetSide(*_db, claims.userId, target, FriendState::InviteSent);
        SetSide(*_db, target, claims.userId, FriendState::InviteReceived);
        notice.Code = FriendRequestCode;
        notice.Subject = claims.username + " wants to add you as a friend";
      } else {
        continue;  // already friends, already asked, or blocked by the caller
      }
      notices.emplace_back(target, std::move(notice));
    }
    transaction.Commit();
  }
  for (auto& [target, notice] : notices) SendNotification(target, std::move(notice));
}

// Removes the caller's row whatever its state, so the same call ends a friendship, withdraws or
// declines a request, and lifts the caller's own block. Targets without rows are passed over
// quietly, and no notification goes out.
void EmbeddedBackend::DeleteFriends(const std::string& token, const std::vector<std::string>& ids,
                                    const std::vector<std::string>& usernames) {
  if (ids.empty() && usernames.empty()) BadInput("Specify at least one ID or username");
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  SqliteDatabase::Transaction transaction(*_db);
  for (const auto& target : NamedUsers(ids, usernames)) {
    SqliteStatement(*_db, "DELETE FROM friends WHERE user_id = ? AND friend_id = ?").Bind(1, claims.userId).Bind(2, target).Run();
    // The other side's row goes too, unless it is the other user's block of the caller.
    SqliteStatement(*_db, "DELETE FROM friends WHERE user_id = ? AND friend_id = ? AND state <> 3")
        .Bind(1, target)
        .Bind(2, claims.userId)
        .Run();
  }
  transaction.Commit();
}

FriendList EmbeddedBackend::ListFriends(const std::string& token, std::optional<int> state, int limit,
                                        const std::string& cursor) {
  std::lock_guard lock(_mutex);
  const Claims claims = Authorize(token);
  if (limit < 1 || limit > MaxFriendListLimit) BadInput("Invalid limit - limit must be between 1 and 1000");
  if (state && (*state < 0 || *state > 3)) BadInput("Invalid state - state must be between 0 and 3");
  // Stored seq values start at 1, so 0 means the first page.
  std::int64_t after = 0;
  if (!cursor.empty()) {
    // The cursor is the base64url form of the decimal seq of the last row already returned.
    // Undecodable text, a number that does not parse or overflows, and a negative one all end up
    // below 0 and share one error.
    const auto decoded = JsonWebToken::Base64UrlDecode(cursor);
    try {
      after = decoded ? std::stoll(*decoded) : -1;
    } catch (const std::exception&) {
      after = -1;
    }
    if (after < 0) BadInput("Invalid cursor");
  }
  // Paging compares seq instead of using an offset, so rows deleted between calls do not shift the
  // next page. A row changed by SetSide meanwhile gets a higher seq and can turn up again later.
  SqliteStatement rows(*_db, std::string("SELECT friend_id, state, update_time, seq FROM friends WHERE user_id = ? "
                                         "AND seq > ?") +
                                 (state ? " AND state = ?" : "") + " ORDER BY seq LIMIT ?");
  rows.Bind(1, claims.userId).Bind(2, after);
  if (state) rows.Bind(3, static_cast<std::int64_t>(*state));
  // The optional state filter takes placeholder 3 and pushes the limit to 4. One row more than
  // asked for is fetched, only to learn whether another page exists.
  rows.Bind(state ? 4 : 3, std::int64_t{limit} + 1);
  struct Row {
    std::string id;
    FriendState state;
    std::int64_t updateTime;
    std::int64_t seq;
  };
  std::vector<Row> found;
  while (rows.Step())
    found.push_back({rows.Text(0), static_cast<FriendState>(rows.Int(1)), rows.Int(2), rows.Int(3)});
  FriendList list;
  for (const Row& row : found) {
    // Reached only when the extra row exists. With limit 2 and seqs 4, 7, 9, the list holds 4 and
    // 7, the cursor encodes 7, and the next call starts at 9. With no extra row the cursor stays
    // empty.
    if (list.Friends.size() == static_cast<std::size_t>(limit)) {
      list.Cursor = JsonWebToken::Base64UrlEncode(std::to_string(list.Friends.empty() ? after : found[limit - 1].seq));
      break;
    }
    list.Friends.push_back({ReadUser(row.id), row.state, row.updateTime});
  }
  return list;
}

}  // namespace tilvane::backend
