// The game-backend client of the embedded backend: calls go straight to EmbeddedBackend in this process,
// after the faults a test has injected (latency on the game clock, refused calls, API errors, replaced
// replies). It does not own the backend, which must outlive it and its sockets.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/BackendFaults.h"
#include "platform/backend/IClient.h"

namespace tilvane::backend {

// Declared only by name, since the header needs no more for a reference. Code that calls through
// Backend() must include EmbeddedBackend.h itself, as EmbeddedSocket.cpp does.
class EmbeddedBackend;

// The Custom, Device, Email and Google forms in IClient are not virtual: each builds a Credential
// and ends in AuthenticateAsync, LinkAsync or UnlinkAsync. Overriding those three is therefore
// enough for every kind of credential. LinkEmailAsync, for example, arrives in LinkAsync with
// Credential::EmailAndPassword.
class EmbeddedClient final : public IClient {
 public:
  explicit EmbeddedClient(EmbeddedBackend& backend);

  // Hands out the live fault set, not a copy, so a test can change it after the client has been
  // built.
  BackendFaults& Faults() { return *_faults; }
  // Used by EmbeddedSocket to reach the backend. A call made directly on the result passes no
  // fault check; the socket awaits BeforeCall first wherever faults are to apply.
  EmbeddedBackend& Backend() { return _backend; }

  async::Task<Session> AuthenticateAsync(Credential credential, std::string username, bool create) override;
  async::Task<Session> SessionRefreshAsync(Session session) override;
  async::Task<> LinkAsync(Session session, Credential credential) override;
  async::Task<> UnlinkAsync(Session session, Credential credential) override;
  // The default for `payload` stands on IClient only, and default arguments follow the static
  // type. A call through IClient may leave it out, while one through an EmbeddedClient variable
  // must pass std::nullopt.
  async::Task<RpcResult> RpcAsync(Session session, std::string id, std::optional<std::string> payload) override;
  async::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(Session session,
                                                                      std::vector<StorageObjectWrite> objects) override;
  async::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(Session session,
                                                                  std::vector<StorageObjectId> ids) override;
  // Leaving out the user id does not mean the session's own user: it widens the list to public
  // objects of everyone. To list the user's own objects, pass that user's id.
  async::Task<StorageObjectList> ListUsersStorageObjectsAsync(Session session, std::string collection,
                                                              std::string userId, int limit,
                                                              std::string cursor) override;
  async::Task<> DeleteStorageObjectsAsync(Session session, std::vector<StorageObjectId> ids) override;
  async::Task<Account> GetAccountAsync(Session session) override;
  async::Task<> UpdateAccountAsync(Session session, std::optional<std::string> username,
                                   std::optional<std::string> displayName,
                                   std::optional<std::string> avatarUrl) override;
  async::Task<std::vector<User>> GetUsersAsync(Session session, std::vector<std::string> ids,
                                               std::vector<std::string> usernames) override;
  async::Task<NotificationList> ListNotificationsAsync(Session session, int limit,
                                                       std::string cacheableCursor) override;
  async::Task<> DeleteNotificationsAsync(Session session, std::vector<std::string> ids) override;
  async::Task<> AddFriendsAsync(Session session, std::vector<std::string> ids,
                                std::vector<std::string> usernames) override;
  async::Task<> DeleteFriendsAsync(Session session, std::vector<std::string> ids,
                                   std::vector<std::string> usernames) override;
  // `state` is optional because 0 is a real filter (friend); only std::nullopt asks for friends in
  // all states.
  async::Task<FriendList> ListFriendsAsync(Session session, std::optional<int> state, int limit,
                                           std::string cursor) override;
  async::Task<ChannelMessageList> ListChannelMessagesAsync(Session session, std::string channelId, int limit,
                                                           bool forward, std::string cursor) override;
  // Both time bounds are optional so that 0 stays usable as a real bound, distinct from no bound.
  async::Task<TournamentList> ListTournamentsAsync(Session session, int categoryStart, int categoryEnd,
                                                   std::optional<std::int64_t> startTime,
                                                   std::optional<std::int64_t> endTime, int limit,
                                                   std::string cursor) override;
  async::Task<> JoinTournamentAsync(Session session, std::string tournamentId) override;
  async::Task<LeaderboardRecord> WriteTournamentRecordAsync(Session session, std::string tournamentId,
                                                            std::int64_t score, std::int64_t subscore,
                                                            std::string metadata) override;
  async::Task<TournamentRecordList> ListTournamentRecordsAsync(Session session, std::string tournamentId,
                                                               std::vector<std::string> ownerIds, int limit,
                                                               std::string cursor) override;
  async::Task<TournamentRecordList> ListTournamentRecordsAroundOwnerAsync(Session session, std::string tournamentId,
                                                                          std::string ownerId, int limit,
                                                                          std::string cursor) override;
  async::Task<Group> CreateGroupAsync(Session session, GroupCreate group) override;
  async::Task<> UpdateGroupAsync(Session session, std::string groupId, GroupUpdate update) override;
  async::Task<> JoinGroupAsync(Session session, std::string groupId) override;
  // The state numbers differ from those of ListFriendsAsync: here 0 keeps only groups the user
  // leads as superadmin, and 2 keeps plain memberships, where for friends 2 is a request received.
  async::Task<UserGroupList> ListUserGroupsAsync(Session session, std::string userId, int limit,
                                                 std::optional<int> state, std::string cursor) override;
  async::Task<GroupUserList> ListGroupUsersAsync(Session session, std::string groupId, int limit,
                                                 std::optional<int> state, std::string cursor) override;
  async::Task<> DeleteGroupAsync(Session session, std::string groupId) override;
  // The caller owns the socket. An EmbeddedSocket keeps a reference to its client and uses it even
  // in its destructor, so destroy sockets before the client.
  std::unique_ptr<ISocket> NewSocket() override;

  // Applies the faults of `operation` (latency, then a refusal or an API error) before the call.
  async::Task<> BeforeCall(std::string operation);

 private:
  // R cannot be deduced from a lambda through std::function<R()>, so a caller passing one names
  // it, as in Call<Session>(...). The callable must also be copyable: a lambda that captures a
  // std::unique_ptr by move does not compile here.
  template <class R>
  async::Task<R> Call(std::string operation, std::function<R()> work);

  // Being a reference, it cannot be rebound, which also leaves the client without copy assignment.
  EmbeddedBackend& _backend;
  // Must never be null, because Faults() dereferences it unchecked. A copy-constructed client
  // shares this same fault set, so a fault injected through one shows in the other.
  std::shared_ptr<BackendFaults> _faults;
};

}  // namespace tilvane::backend
