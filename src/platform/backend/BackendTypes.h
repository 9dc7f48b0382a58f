// The records the game-backend client hands out and takes: sessions, storage objects, RPC replies,
// accounts and users, notifications and chat. Field names follow the backend's protocol; times are Unix
// seconds. Every record is a plain value: copy it freely between threads.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tilvane::backend {

// What a user signs in, links or unlinks with. The kind says which fields count: `Id` for a custom or a
// device id, `Email` and `Password` for e-mail, `Token` (an id token) for Google. `Vars` are the session
// vars that sign-in bundles into the session token (ignored by link and unlink).
enum class CredentialKind { Custom, Device, Email, Google };

struct Credential {
  CredentialKind Kind = CredentialKind::Custom;
  std::string Id;
  std::string Email;
  std::string Password;
  std::string Token;
  std::map<std::string, std::string> Vars;

  static Credential Custom(std::string id) { return {CredentialKind::Custom, std::move(id)}; }
  static Credential Device(std::string id) { return {CredentialKind::Device, std::move(id)}; }
  static Credential EmailAndPassword(std::string email, std::string password) {
    return {CredentialKind::Email, "", std::move(email), std::move(password)};
  }
  static Credential Google(std::string token) { return {CredentialKind::Google, "", "", "", std::move(token)}; }
};

// The protocol's name of a kind ("custom", "device", "email", "google"), as in /v2/account/authenticate/<name>.
const char* CredentialKindName(CredentialKind kind);
std::optional<CredentialKind> CredentialKindNamed(std::string_view name);

// A signed-in user's credential for every later call. The token is opaque to the game; the user, the
// user name, the expiry and the session vars are read from it when the session is made.
struct Session {
  std::string AuthToken;
  std::string RefreshToken;
  std::string UserId;
  std::string Username;
  std::int64_t ExpireTime = 0;  // Unix seconds
  bool Created = false;         // the authentication made a new account
  std::map<std::string, std::string> Vars;  // given at sign-in, carried in the token

  // Expired at the game's calendar clock (core::Clock), which tests move by hand.
  bool IsExpired() const;
  bool HasExpired(std::int64_t unixSeconds) const { return unixSeconds >= ExpireTime; }
};

// Who may read a storage object: 0 the server only, 1 the owner, 2 anyone. Who may write: 0 the server
// only, 1 the owner.
struct StorageObjectWrite {
  std::string Collection;
  std::string Key;
  std::string Value;    // JSON object text
  std::string Version;  // empty: no check; "*": only when absent; else the version it must still have
  int PermissionRead = 1;
  int PermissionWrite = 1;
};

struct StorageObjectId {
  std::string Collection;
  std::string Key;
  std::string UserId;   // empty: an object owned by the server
  std::string Version;  // deletes only: empty for no check, else the version the object must still have
};

struct StorageObject {
  std::string Collection;
  std::string Key;
  std::string UserId;
  std::string Value;
  std::string Version;
  int PermissionRead = 0;
  int PermissionWrite = 0;
  std::int64_t CreateTime = 0;
  std::int64_t UpdateTime = 0;
};

struct StorageObjectAck {
  std::string Collection;
  std::string Key;
  std::string Version;
  std::string UserId;
};

struct StorageObjectList {
  std::vector<StorageObject> Objects;
  std::string Cursor;  // empty on the last page
};

struct RpcResult {
  std::string Id;
  std::string Payload;
};

struct User {
  std::string Id;
  std::string Username;
  std::string DisplayName;
  std::string AvatarUrl;
  std::string LangTag;
  std::string Location;
  std::string Timezone;
  std::string Metadata;  // JSON object text, "{}" when none
  bool Online = false;
  std::int64_t CreateTime = 0;
  std::int64_t UpdateTime = 0;
};

// A group of users (a team of the game): who made it, its texts, whether anyone may join at once, and its
// member count and limit. `Metadata` is JSON object text that only the server's functions write.
struct Group {
  std::string Id;
  std::string CreatorId;
  std::string Name;
  std::string Description;
  std::string LangTag;
  std::string Metadata = "{}";
  std::string AvatarUrl;
  bool Open = false;
  int EdgeCount = 0;
  int MaxCount = 0;
  std::int64_t CreateTime = 0;  // seconds since 1970 (UTC)
  std::int64_t UpdateTime = 0;
};

// A member's standing in a group, as the public protocol numbers it.
enum class GroupMemberState { Superadmin = 0, Admin = 1, Member = 2, JoinRequest = 3 };

// One group of a user, with the user's standing in it.
struct UserGroup {
  backend::Group Group;
  GroupMemberState State = GroupMemberState::Member;
};

struct UserGroupList {
  std::vector<UserGroup> UserGroups;
  std::string Cursor;
};

// One member of a group, with its standing.
struct GroupUser {
  backend::User User;
  GroupMemberState State = GroupMemberState::Member;
};

struct GroupUserList {
  std::vector<GroupUser> GroupUsers;
  std::string Cursor;
};

// The fields of a new group.
struct GroupCreate {
  std::string Name;
  std::string Description;
  std::string LangTag;
  std::string AvatarUrl;
  bool Open = false;
  int MaxCount = 100;
};

// A change of a group: only the given fields change.
struct GroupUpdate {
  std::optional<std::string> Name;
  std::optional<std::string> Description;
  std::optional<std::string> LangTag;
  std::optional<std::string> AvatarUrl;
  std::optional<bool> Open;
};

// A friendship as the session's user sees it: friends (0), a request the user sent (1) or received (2),
// a user the user blocked (3), as the public protocol numbers them.
enum class FriendState { Friend = 0, InviteSent = 1, InviteReceived = 2, Blocked = 3 };

struct Friend {
  backend::User User;
  FriendState State = FriendState::Friend;
  std::int64_t UpdateTime = 0;
};

struct FriendList {
  std::vector<Friend> Friends;
  std::string Cursor;  // empty on the last page
};

struct Account {
  backend::User User;
  std::string Email;
  std::string CustomId;
  std::vector<std::string> DeviceIds;
  std::string Wallet = "{}";
};

struct Notification {
  std::string Id;
  std::string Subject;
  std::string Content;  // JSON object text
  int Code = 0;
  std::string SenderId;
  std::int64_t CreateTime = 0;
  bool Persistent = false;
};

struct NotificationList {
  std::vector<Notification> Notifications;
  std::string CacheableCursor;
};

// The kinds of chat channel, with the protocol's numbers.
enum class ChannelType { Room = 1, DirectMessage = 2, Group = 3 };

struct UserPresence {
  std::string UserId;
  std::string SessionId;
  std::string Username;
  bool Persistence = false;
  std::string Status;
};

struct Channel {
  std::string Id;
  std::vector<UserPresence> Presences;
  UserPresence Self;
  std::string RoomName;
  std::string GroupId;
  std::string UserIdOne;
  std::string UserIdTwo;
};

struct ChannelMessage {
  std::string ChannelId;
  std::string MessageId;
  int Code = 0;
  std::string SenderId;
  std::string Username;
  std::string Content;  // JSON object text
  std::int64_t CreateTime = 0;
  std::int64_t UpdateTime = 0;
  bool Persistent = false;
  std::string RoomName;
  std::string GroupId;
  std::string UserIdOne;
  std::string UserIdTwo;
};

struct ChannelMessageAck {
  std::string ChannelId;
  std::string MessageId;
  std::string Username;
  std::int64_t CreateTime = 0;
  bool Persistent = false;
};

struct ChannelMessageList {
  std::vector<ChannelMessage> Messages;
  std::string NextCursor;
  std::string PrevCursor;
};

struct ChannelPresenceEvent {
  std::string ChannelId;
  std::vector<UserPresence> Joins;
  std::vector<UserPresence> Leaves;
};

}  // namespace tilvane::backend
