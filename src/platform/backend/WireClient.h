// The game-backend client over the backend's public protocol: HTTP and JSON under /v2/..., the realtime
// socket at /ws. Works against tilvane-server on this machine and against a real deployment.
//
// Authentication calls send the server key as basic auth; every other call sends the session's token.
// Each call runs on a worker thread and completes on the main thread. The server key is a setting that is
// kept here and never logged.
#pragma once
#include <memory>
#include <string>

#include "platform/backend/IClient.h"
#include "platform/backend/ServerAddress.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::backend {

struct HttpRequest;

class WireClient final : public IClient {
 public:
  // An empty server key is std::invalid_argument: the client could not sign anyone in.
  WireClient(ServerAddress address, std::string serverKey, double timeoutSeconds = 8.0);

  const ServerAddress& Address() const { return _address; }
  double TimeoutSeconds() const { return _timeoutSeconds; }

  async::Task<Session> AuthenticateAsync(Credential credential, std::string username, bool create) override;
  async::Task<Session> SessionRefreshAsync(Session session) override;
  async::Task<> LinkAsync(Session session, Credential credential) override;
  async::Task<> UnlinkAsync(Session session, Credential credential) override;
  async::Task<RpcResult> RpcAsync(Session session, std::string id, std::optional<std::string> payload) override;
  async::Task<std::vector<StorageObjectAck>> WriteStorageObjectsAsync(Session session,
                                                                      std::vector<StorageObjectWrite> objects) override;
  async::Task<std::vector<StorageObject>> ReadStorageObjectsAsync(Session session,
                                                                  std::vector<StorageObjectId> ids) override;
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
  async::Task<FriendList> ListFriendsAsync(Session session, std::optional<int> state, int limit,
                                           std::string cursor) override;
  async::Task<ChannelMessageList> ListChannelMessagesAsync(Session session, std::string channelId, int limit,
                                                           bool forward, std::string cursor) override;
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
  async::Task<UserGroupList> ListUserGroupsAsync(Session session, std::string userId, int limit,
                                                 std::optional<int> state, std::string cursor) override;
  async::Task<GroupUserList> ListGroupUsersAsync(Session session, std::string groupId, int limit,
                                                 std::optional<int> state, std::string cursor) override;
  async::Task<> DeleteGroupAsync(Session session, std::string groupId) override;
  std::unique_ptr<ISocket> NewSocket() override;

 private:
  async::Task<json::Json> Call(std::string operation, std::string method, std::string target, std::string body,
                               std::string authorization);
  // A link or an unlink ("link/", "unlink/") of the credential.
  async::Task<> PostAccount(std::string action, Session session, Credential credential);
  std::string Basic() const;

  ServerAddress _address;
  std::string _serverKey;
  double _timeoutSeconds;
};

}  // namespace tilvane::backend
