// The game backend itself, for the game process (EmbeddedClient) and for tilvane-server: every user in one
// SQLite file, sessions, storage objects, server functions, notifications, chat channels and the realtime
// hub.
//
// Every call that acts for a user takes the session token and checks it first (signature, expiry, that
// it was not logged out, that the user still exists): a bad, expired or revoked token is a 401. The user is
// always the token's; no call takes a user id to act for, and a user never reads or writes another user's
// private objects. Passwords are kept salted and hashed (PBKDF2-SHA256); tokens are signed with a key made
// for this database and kept in it, so the file and a folder the backend makes for it are owner-only
// (0600, 0700). A key found in a file that other users could read is refused: a warning says so, the file
// is made owner-only and gets a new key, and every session signs in again.
//
// Thread-safe: one lock guards the database, and realtime events are delivered after it is released, on
// the thread of the call that caused them. Errors are ApiResponseException with the HTTP status.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/BackendTypes.h"
#include "platform/backend/TournamentTypes.h"

namespace tilvane::backend {

class SqliteDatabase;

// Where a connected socket's events go. Called without the backend's lock held, from any thread.
class IRealtimeSink {
 public:
  virtual ~IRealtimeSink() = default;
  virtual void OnNotification(const Notification& notification) = 0;
  virtual void OnChannelMessage(const ChannelMessage& message) = 0;
  virtual void OnChannelPresence(const ChannelPresenceEvent& presence) = 0;
  // The backend dropped the connection (a fault injected by a test, or the user deleted).
  virtual void OnClosed() = 0;
};

class EmbeddedBackend {
 public:
  struct Options {
    std::filesystem::path databaseFile;
    // The key that signs the test identity's Google id tokens; empty refuses Google sign-in.
    std::string googleTokenKey;
    // A development backend (tilvane-server --development, or the game's own in-process backend, which
    // serves one player on their own machine): the functions kept for the server answer any session.
    bool development = false;
    std::int64_t tokenLifetimeSeconds = 7200;
    std::int64_t refreshTokenLifetimeSeconds = 7 * 24 * 3600;
  };

  // What a server function is given: the session's user and vars, and the backend to act on as the
  // server. A call made with the server's HTTP key (server to server) has no session: no user, no vars.
  struct RpcContext {
    std::string UserId;
    std::string Username;
    std::map<std::string, std::string> Vars;
    EmbeddedBackend& Backend;
    bool WithHttpKey = false;

    // Whether a function kept for the server may run: called with the HTTP key, or on a development backend.
    bool MayActAsServer() const { return WithHttpKey || Backend.IsDevelopment(); }
  };
  // Returns the reply payload; throws ApiResponseException to refuse.
  using RpcFunction = std::function<std::string(const RpcContext& context, const std::string& payload)>;

  // Largest storage value, notification content or chat message accepted.
  static constexpr std::size_t MaxValueBytes = 4 * 1024 * 1024;
  // Session vars ride in every token: a few short texts.
  static constexpr std::size_t MaxSessionVars = 32;
  static constexpr std::size_t MaxSessionVarsBytes = 4096;

  explicit EmbeddedBackend(Options options);
  ~EmbeddedBackend();
  EmbeddedBackend(const EmbeddedBackend&) = delete;
  EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

  void RegisterRpc(std::string id, RpcFunction function);
  // Sees every RPC call before it runs (its id and payload), for tests and tools; none by default.
  void SetRpcObserver(std::function<void(const std::string& id, const std::string& payload)> observer);

  // A client's write into a chat channel, as the server's check sees it.
  struct ChannelWrite {
    std::string UserId;
    std::string Username;
    std::string ChannelId;
    std::string Content;
  };
  // Returns the content to store and relay; throws ApiResponseException to refuse the write.
  using ChannelWriteFilter = std::function<std::string(const ChannelWrite& write)>;
  // Every client write to a channel whose id starts with `channelPrefix` passes `filter` first (called outside
  // the backend's lock, so it may call the backend). A later filter for the same prefix replaces the earlier.
  void SetChannelWriteFilter(std::string channelPrefix, ChannelWriteFilter filter);
  // A server-owned object (user id empty), replaced when it exists: the seeded documents.
  void SeedServerObject(const std::string& collection, const std::string& key, const std::string& value,
                        int permissionRead = 2);
  // Every "<collection>/<key>.json" below the folder, as server-owned public objects. Missing folder: none.
  void SeedServerObjects(const std::filesystem::path& folder);

  bool IsDevelopment() const { return _options.development; }

  // Client operations, as IClient names them.
  Session Authenticate(const Credential& credential, const std::string& username, bool create);
  Session AuthenticateCustom(const std::string& id, const std::string& username, bool create) {
    return Authenticate(Credential::Custom(id), username, create);
  }
  Session AuthenticateDevice(const std::string& id, const std::string& username, bool create) {
    return Authenticate(Credential::Device(id), username, create);
  }
  Session AuthenticateGoogle(const std::string& token, const std::string& username, bool create) {
    return Authenticate(Credential::Google(token), username, create);
  }
  // A new session token for a refresh token; the new vars replace the session's when given.
  Session SessionRefresh(const std::string& refreshToken, const std::map<std::string, std::string>& vars = {});
  // Revokes a sign-in of the caller (`token`): the session token `sessionToken` (the caller's own when
  // empty) and the refresh token, each with every token refreshed from the same sign-in. Sockets opened
  // with a revoked session close. Tokens of other users, or not ours, are left alone.
  void SessionLogout(const std::string& token, const std::string& sessionToken, const std::string& refreshToken);
  void Link(const std::string& token, const Credential& credential);
  void Unlink(const std::string& token, const Credential& credential);

  RpcResult Rpc(const std::string& token, const std::string& id, const std::string& payload);
  // A call with the server's HTTP key, which the caller has checked: no session, no user.
  RpcResult RpcWithHttpKey(const std::string& id, const std::string& payload);

  std::vector<StorageObjectAck> WriteStorageObjects(const std::string& token,
                                                    const std::vector<StorageObjectWrite>& objects);
  std::vector<StorageObject> ReadStorageObjects(const std::string& token, const std::vector<StorageObjectId>& ids);
  StorageObjectList ListStorageObjects(const std::string& token, const std::string& collection,
                                       const std::string& userId, int limit, const std::string& cursor);
  void DeleteStorageObjects(const std::string& token, const std::vector<StorageObjectId>& ids);

  Account GetAccount(const std::string& token);
  // Deletes the session's user with its objects and notifications; its tokens die with it.
  void DeleteAccount(const std::string& token);
  void UpdateAccount(const std::string& token, const std::optional<std::string>& username,
                     const std::optional<std::string>& displayName, const std::optional<std::string>& avatarUrl);
  std::vector<User> GetUsers(const std::string& token, const std::vector<std::string>& ids,
                             const std::vector<std::string>& usernames);

  NotificationList ListNotifications(const std::string& token, int limit, const std::string& cursor);
  void DeleteNotifications(const std::string& token, const std::vector<std::string>& ids);
  ChannelMessageList ListChannelMessages(const std::string& token, const std::string& channelId, int limit,
                                         bool forward, const std::string& cursor);

  // Tournaments (EmbeddedBackendTournaments.cpp). Records are written only for the session's user, only
  // into a running tournament, and only after joining one that requires it; a full tournament refuses new
  // players. Into a tournament that adds up its writes and whose metadata sets a `maxIncrement`, a player's
  // write keeps that operator and adds neither a negative score nor more than the bound. Ranks follow the
  // tournament's sort order (then the sub-score, then the earlier write).
  TournamentList ListTournaments(const std::string& token, int categoryStart, int categoryEnd,
                                 std::optional<std::int64_t> startTime, std::optional<std::int64_t> endTime,
                                 int limit, const std::string& cursor);
  void JoinTournament(const std::string& token, const std::string& tournamentId);
  LeaderboardRecord WriteTournamentRecord(const std::string& token, const std::string& tournamentId,
                                          std::int64_t score, std::int64_t subscore, const std::string& metadata,
                                          TournamentOperator op = TournamentOperator::NoOverride);
  TournamentRecordList ListTournamentRecords(const std::string& token, const std::string& tournamentId,
                                             const std::vector<std::string>& ownerIds, int limit,
                                             const std::string& cursor);
  // `limit` records with the owner's near the middle (fewer at the ends); the owner's alone in OwnerRecords.
  TournamentRecordList ListTournamentRecordsAroundOwner(const std::string& token, const std::string& tournamentId,
                                                        int limit, const std::string& ownerId,
                                                        const std::string& cursor);
  // For server functions: make a tournament (its id must be new), and list every tournament whose id starts
  // with a prefix, oldest first.
  Tournament CreateTournamentAsServer(const Tournament& tournament);
  // For server functions: write the record of any owner (a player or a team), also into an authoritative
  // tournament (which refuses the players' own writes) and without the join check.
  LeaderboardRecord WriteTournamentRecordAsServer(const std::string& tournamentId, const std::string& ownerId,
                                                  const std::string& username, std::int64_t score,
                                                  std::int64_t subscore, const std::string& metadata,
                                                  TournamentOperator op = TournamentOperator::NoOverride);
  std::vector<Tournament> TournamentsWithPrefixAsServer(const std::string& idPrefix);

  // Groups (EmbeddedBackendGroups.cpp). The caller is always the session's user: a creator leads its new
  // group (state Superadmin), joining an open group makes a member and a closed one a join request, only the
  // group's superadmins and admins update it and only its superadmins delete it. Listing stays open to every
  // user. Groups made by the server's functions (the game's teams) change only through those functions: the
  // public calls that would change one are refused (403).
  Group CreateGroup(const std::string& token, const GroupCreate& group);
  void UpdateGroup(const std::string& token, const std::string& groupId, const GroupUpdate& update);
  void JoinGroup(const std::string& token, const std::string& groupId);
  // The groups of a user, memberships before join requests, each oldest first; `state` keeps only
  // memberships in that state.
  UserGroupList ListUserGroups(const std::string& token, const std::string& userId, int limit,
                               std::optional<int> state, const std::string& cursor);
  // The members of a group, leaders first, then by the time they joined; `Online` from live sockets.
  GroupUserList ListGroupUsers(const std::string& token, const std::string& groupId, int limit,
                               std::optional<int> state, const std::string& cursor);
  void DeleteGroup(const std::string& token, const std::string& groupId);
  // For server functions: groups the server owns, read and changed as the server.
  Group CreateGroupAsServer(const std::string& creatorId, const GroupCreate& group, const std::string& metadata);
  std::optional<Group> ReadGroupAsServer(const std::string& groupId);
  // Sets (or adds) a member's standing; nothing when the group or the user is not there.
  void SetGroupMemberAsServer(const std::string& groupId, const std::string& userId, GroupMemberState state);
  void RemoveGroupMemberAsServer(const std::string& groupId, const std::string& userId);
  std::vector<GroupUser> GroupUsersAsServer(const std::string& groupId);
  void SetGroupMetadataAsServer(const std::string& groupId, const std::string& metadata);
  // Changes the given fields of a group; a name taken by another group (in any ASCII case) is refused (409).
  void UpdateGroupAsServer(const std::string& groupId, const GroupUpdate& update);
  // Removes the group with its members and requests.
  void DeleteGroupAsServer(const std::string& groupId);
  bool IsServerGroupAsServer(const std::string& groupId);
  // Every group the server owns, oldest first.
  std::vector<Group> ServerGroupsAsServer();
  User ReadUserAsServer(const std::string& userId);
  // For server functions: the ids of every user, oldest first.
  std::vector<std::string> UserIdsAsServer();

  // Friends (EmbeddedBackendFriends.cpp), always of the session's user. Adding a user sends them a request
  // (state 1 for the caller, 2 for them, a notification of code -2 to them); adding a user whose request
  // the caller holds makes both friends (state 0, a notification of code -3 to the requester). Users named by
  // an id or a name that no account has are skipped; naming oneself is refused. Deleting ends the friendship
  // or the request on both sides. Listing is oldest change first; `state` keeps only friends in that state.
  void AddFriends(const std::string& token, const std::vector<std::string>& ids,
                  const std::vector<std::string>& usernames);
  void DeleteFriends(const std::string& token, const std::vector<std::string>& ids,
                     const std::vector<std::string>& usernames);
  FriendList ListFriends(const std::string& token, std::optional<int> state, int limit, const std::string& cursor);

  // Notification codes the backend itself sends.
  static constexpr int DirectChatRequestCode = -1;
  static constexpr int FriendRequestCode = -2;
  static constexpr int FriendAcceptedCode = -3;

  // Realtime. ConnectSocket checks the token and returns the connection's session id.
  std::string ConnectSocket(const std::string& token, std::shared_ptr<IRealtimeSink> sink);
  void DisconnectSocket(const std::string& socketSessionId);
  Channel JoinChat(const std::string& socketSessionId, const std::string& target, ChannelType type,
                   bool persistence, bool hidden);
  void LeaveChat(const std::string& socketSessionId, const std::string& channelId);
  ChannelMessageAck WriteChatMessage(const std::string& socketSessionId, const std::string& channelId,
                                     const std::string& content);
  // Removes a message of a channel the socket joined; only its sender may (403), an unknown one is a 404.
  ChannelMessageAck RemoveChatMessage(const std::string& socketSessionId, const std::string& channelId,
                                      const std::string& messageId);
  // The server's own posts in a channel: stored as sent by `senderId` (a user the post is about; empty for the
  // server itself) and relayed to the channel's sockets. Pass no write filter.
  ChannelMessage WriteChannelMessageAsServer(const std::string& channelId, const std::string& senderId,
                                             const std::string& content);
  std::optional<ChannelMessage> ReadChannelMessageAsServer(const std::string& channelId, const std::string& messageId);
  // Replaces a stored message's content; false when the channel holds no such message.
  bool UpdateChannelMessageAsServer(const std::string& channelId, const std::string& messageId,
                                    const std::string& content);
  // The id of a group's chat channel.
  static std::string GroupChannelId(const std::string& groupId) { return "3." + groupId + ".."; }
  // Closes every socket as if the network had dropped them.
  void DropSockets();

  // For server functions: act as the server.
  void SetUserMetadata(const std::string& userId, const std::string& metadata,
                       const std::optional<std::string>& avatarUrl);
  void DeleteUser(const std::string& userId);
  std::optional<StorageObject> ReadObjectAsServer(const std::string& collection, const std::string& key,
                                                  const std::string& userId);
  void WriteObjectAsServer(const StorageObject& object);
  // Writes the object only when none is stored under its collection, key and owner, in one step under the
  // backend's lock, so that of two callers at once exactly one gets true.
  bool CreateObjectAsServer(const StorageObject& object);
  void SendNotification(const std::string& userId, Notification notification);
  // The id of the user with exactly this user name; none when no account has it.
  std::optional<std::string> FindUserIdByUsername(const std::string& username);

 private:
  void InsertObjectAsServer(const StorageObject& object, std::string_view sql);
  struct Claims {
    std::string userId;
    std::string username;
    std::string tokenId;  // shared by a session token, its refresh token and the tokens refreshed from them
    std::map<std::string, std::string> vars;
  };
  struct SocketConnection;

  Claims Authorize(const std::string& token);  // lock held
  // The claims of a token we signed, of the given type ("" a session, "refresh"), that is not expired and
  // not revoked; none otherwise. Lock held.
  std::optional<Claims> Verify(const std::string& token, const char* type);
  Session MakeSession(const std::string& userId, const std::string& username, bool created,
                      const std::map<std::string, std::string>& vars, std::string tokenId = {});
  std::string CreateUser(const std::string& username);  // lock held; returns the id
  std::optional<std::string> FindUser(const char* column, const std::string& value);
  Session AuthenticateBy(const char* column, const std::string& value, const std::string& username, bool create,
                         const std::map<std::string, std::string>& vars,
                         const std::function<void(const std::string& userId)>& onCreate = {});
  Session AuthenticateByEmail(const Credential& credential, const std::string& username, bool create);
  Session AuthenticateByDevice(const Credential& credential, const std::string& username, bool create);
  void LinkColumn(const Claims& claims, const char* column, const std::string& value);
  void UnlinkColumn(const Claims& claims, const char* column, const std::string& value);
  void RefuseLastCredential(const std::string& userId);  // lock held
  std::string VerifyGoogleToken(const std::string& googleToken) const;
  User ReadUser(const std::string& userId);
  void CreateTournamentTables();                                       // at construction
  void CreateGroupTables();                                            // at construction
  void CreateFriendTables();                                           // at construction
  // The ids of the users named by id or by name, each once, in that order; unknown ones left out. Lock held.
  std::vector<std::string> NamedUsers(const std::vector<std::string>& ids, const std::vector<std::string>& usernames);
  std::optional<Group> ReadGroup(const std::string& id);               // lock held
  std::optional<GroupMemberState> MemberState(const std::string& groupId, const std::string& userId);  // lock held
  bool IsServerGroup(const std::string& id);                           // lock held
  std::optional<Tournament> ReadTournament(const std::string& id);     // lock held
  std::vector<LeaderboardRecord> RankedRecords(const Tournament& tournament);  // lock held
  LeaderboardRecord WriteRecord(const Tournament& tournament, const std::string& ownerId, const std::string& username,
                                std::int64_t score, std::int64_t subscore, const std::string& metadata,
                                TournamentOperator op);  // lock held
  RpcResult RunRpc(const std::string& id, const std::string& payload, RpcContext context);
  std::vector<std::shared_ptr<IRealtimeSink>> SinksOfUser(const std::string& userId);
  std::vector<std::shared_ptr<IRealtimeSink>> SinksOfChannel(const std::string& channelId);

  Options _options;
  std::string _signingKey;
  std::unique_ptr<SqliteDatabase> _db;
  std::map<std::string, RpcFunction> _rpcs;
  std::function<void(const std::string&, const std::string&)> _rpcObserver;
  std::map<std::string, ChannelWriteFilter> _channelWriteFilters;
  std::map<std::string, std::shared_ptr<SocketConnection>> _sockets;
  mutable std::recursive_mutex _mutex;
};

}  // namespace tilvane::backend
