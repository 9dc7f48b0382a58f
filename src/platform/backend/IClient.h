// The game-backend client the game codes against. Two implementations: EmbeddedClient (the backend runs
// in the game process, the default) and WireClient (the public HTTP and WebSocket protocol, against
// tilvane-server or a real deployment).
//
// Every operation is a task that starts on the main thread and completes there. A refusal or a failure
// is an ApiResponseException carrying the HTTP status (or -1 when no reply came); a reply that cannot be
// read is one too, naming the operation and the field. Nothing here logs credentials or payloads.
//
// Calls after authentication take the session; the backend checks its token on every call and acts only
// for the session's user.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/TournamentTypes.h"

namespace tilvane::backend {

class ISocket;

class IClient {
 public:
  // A reply larger than this (an RPC payload, a storage value) is refused as unreadable.
  static constexpr std::size_t MaxReplyBytes = 16 * 1024 * 1024;

  virtual ~IClient() = default;

  // Authentication. With `create` false an unknown credential is a 404. The credential's vars go into the
  // session token, and the session reads them back.
  virtual async::Task<Session> AuthenticateAsync(Credential credential, std::string username, bool create) = 0;
  virtual async::Task<Session> SessionRefreshAsync(Session session) = 0;
  // Linking a credential of another user is a 409; unlinking the last credential of the account a 403.
  virtual async::Task<> LinkAsync(Session session, Credential credential) = 0;
  virtual async::Task<> UnlinkAsync(Session session, Credential credential) = 0;

  // The forms the game calls.
  async::Task<Session> AuthenticateCustomAsync(std::string id, std::string username, bool create) {
    return AuthenticateAsync(Credential::Custom(std::move(id)), std::move(username), create);
  }
  async::Task<Session> AuthenticateDeviceAsync(std::string id, std::string username, bool create) {
    return AuthenticateAsync(Credential::Device(std::move(id)), std::move(username), create);
  }
  async::Task<Session> AuthenticateEmailAsync(std::string email, std::string password, std::string username,
                                              bool create) {
    return AuthenticateAsync(Credential::EmailAndPassword(std::move(email), std::move(password)), std::move(username),
                             create);
  }
  async::Task<Session> AuthenticateGoogleAsync(std::string token, std::string username, bool create) {
    return AuthenticateAsync(Credential::Google(std::move(token)), std::move(username), create);
  }
  async::Task<> LinkCustomAsync(Session session, std::string id) {
    return LinkAsync(std::move(session), Credential::Custom(std::move(id)));
  }
  async::Task<> LinkDeviceAsync(Session session, std::string id) {
    return LinkAsync(std::move(session), Credential::Device(std::move(id)));
  }
  async::Task<> LinkEmailAsync(Session session, std::string email, std::string password) {
    return LinkAsync(std::move(session), Credential::EmailAndPassword(std::move(email), std::move(password)));
  }
  async::Task<> LinkGoogleAsync(Session session, std::string token) {
    return LinkAsync(std::move(session), Credential::Google(std::move(token)));
  }
  async::Task<> UnlinkCustomAsync(Session session, std::string id) {
    return UnlinkAsync(std::move(session), Credential::Custom(std::move(id)));
  }
  async::Task<> UnlinkDeviceAsync(Session session, std::string id) {
    return UnlinkAsync(std::move(session), Credential::Device(std::move(id)));
  }
  async::Task<> UnlinkEmailAsync(Session session, std::string email, std::string password) {
    return UnlinkAsync(std::move(session), Credential::EmailAndPassword(std::move(email), std::move(password)));
  }
  async::Task<> UnlinkGoogleAsync(Session session, std::string token) {
    return UnlinkAsync(std::move(session), Credential::Google(std::move(token)));
  }

  // A server function by id; the payload is passed through as it is.
  virtual async::Task<RpcResult> RpcAsync(Session session, std::string id,
                                          std::optional<std::string> payload = std::nullopt) = 0;

  virtual async::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(
      Session session, std::vector<StorageObjectWrite> objects) = 0;
  // Objects that are missing or that the user may not read are left out of the answer.
  virtual async::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(Session session,
                                                                          std::vector<StorageObjectId> ids) = 0;
  // The objects of one collection that the user may read: its own, or another user's public ones; with
  // no user id, the public objects of every user and of the server.
  virtual async::Task<StorageObjectList> ListUsersStorageObjectsAsync(Session session, std::string collection,
                                                                      std::string userId, int limit,
                                                                      std::string cursor) = 0;
  // An id that names a version fails the whole call (409) when the object has another one or is gone.
  virtual async::Task<> DeleteStorageObjectsAsync(Session session, std::vector<StorageObjectId> ids) = 0;

  virtual async::Task<Account> GetAccountAsync(Session session) = 0;
  // Fields left empty are not changed.
  virtual async::Task<> UpdateAccountAsync(Session session, std::optional<std::string> username,
                                           std::optional<std::string> displayName,
                                           std::optional<std::string> avatarUrl) = 0;
  virtual async::Task<std::vector<User>> GetUsersAsync(Session session, std::vector<std::string> ids,
                                                       std::vector<std::string> usernames) = 0;

  virtual async::Task<NotificationList> ListNotificationsAsync(Session session, int limit,
                                                               std::string cacheableCursor) = 0;
  virtual async::Task<> DeleteNotificationsAsync(Session session, std::vector<std::string> ids) = 0;

  // Friends of the session's user. Adding a user sends a request, or accepts theirs when the user holds
  // one; deleting ends a friendship or a request on both sides. `state` keeps only friends in that state
  // (0 friend, 1 request sent, 2 request received, 3 blocked); `limit` is 1 to 1000.
  virtual async::Task<> AddFriendsAsync(Session session, std::vector<std::string> ids,
                                        std::vector<std::string> usernames) = 0;
  virtual async::Task<> DeleteFriendsAsync(Session session, std::vector<std::string> ids,
                                           std::vector<std::string> usernames) = 0;
  virtual async::Task<FriendList> ListFriendsAsync(Session session, std::optional<int> state, int limit,
                                                   std::string cursor) = 0;

  // A channel's stored messages, `limit` at a time, oldest first when `forward`.
  virtual async::Task<ChannelMessageList> ListChannelMessagesAsync(Session session, std::string channelId,
                                                                   int limit, bool forward,
                                                                   std::string cursor) = 0;

  // Tournaments. The categories are inclusive; a time bound left out is no bound. Records are written for
  // the session's user only, into a running tournament it joined (when the tournament requires joining).
  virtual async::Task<TournamentList> ListTournamentsAsync(Session session, int categoryStart, int categoryEnd,
                                                           std::optional<std::int64_t> startTime,
                                                           std::optional<std::int64_t> endTime, int limit,
                                                           std::string cursor) = 0;
  virtual async::Task<> JoinTournamentAsync(Session session, std::string tournamentId) = 0;
  virtual async::Task<LeaderboardRecord> WriteTournamentRecordAsync(Session session, std::string tournamentId,
                                                                    std::int64_t score, std::int64_t subscore,
                                                                    std::string metadata) = 0;
  virtual async::Task<TournamentRecordList> ListTournamentRecordsAsync(Session session, std::string tournamentId,
                                                                       std::vector<std::string> ownerIds, int limit,
                                                                       std::string cursor) = 0;
  virtual async::Task<TournamentRecordList> ListTournamentRecordsAroundOwnerAsync(Session session,
                                                                                  std::string tournamentId,
                                                                                  std::string ownerId, int limit,
                                                                                  std::string cursor) = 0;

  // Groups. The session's user creates (and leads), joins (a member of an open group, a join request to a
  // closed one), updates (as a group admin) and deletes (as its superadmin); any user's groups and any
  // group's members may be listed. `state` keeps only memberships in that state (0 superadmin, 1 admin,
  // 2 member, 3 join request). Groups the game server owns refuse the changing calls (403).
  virtual async::Task<Group> CreateGroupAsync(Session session, GroupCreate group) = 0;
  virtual async::Task<> UpdateGroupAsync(Session session, std::string groupId, GroupUpdate update) = 0;
  virtual async::Task<> JoinGroupAsync(Session session, std::string groupId) = 0;
  virtual async::Task<UserGroupList> ListUserGroupsAsync(Session session, std::string userId, int limit,
                                                         std::optional<int> state, std::string cursor) = 0;
  virtual async::Task<GroupUserList> ListGroupUsersAsync(Session session, std::string groupId, int limit,
                                                         std::optional<int> state, std::string cursor) = 0;
  virtual async::Task<> DeleteGroupAsync(Session session, std::string groupId) = 0;

  // A new, unconnected realtime socket of this client.
  virtual std::unique_ptr<ISocket> NewSocket() = 0;
};

}  // namespace tilvane::backend
