/*
 * Offers the in-process backend through an asynchronous client interface. An operation wraps its
 * backend call in a lambda and passes it to Call, which awaits BeforeCall and then runs the lambda
 * directly. BeforeCall asks the shared faults object, by an operation name such as "storage/read",
 * whether to delay the call or make it fail. The methods take their arguments by value and copy
 * them into the lambda, because the work may run after the method has returned.
 */
#include "platform/backend/EmbeddedClient.h"

#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedSocket.h"

namespace tilvane::backend {

// The backend is held by reference and not owned, so it has to outlive the client and its pending
// calls. The faults are shared, so that calls can keep them alive.
EmbeddedClient::EmbeddedClient(EmbeddedBackend& backend)
    : _backend(backend), _faults(std::make_shared<BackendFaults>()) {}

// Takes the name by value because the coroutine may be suspended in the delay, when a reference to
// the caller's string might no longer be valid.
async::Task<> EmbeddedClient::BeforeCall(std::string operation) {
  auto faults = _faults;  // the client may go while a delayed call waits
  // With no latency set, the call goes on without a delay. The wait comes before the failure
  // check, so a failing call is as slow as a successful one, and a fault set during the wait still
  // counts.
  if (const double latency = faults->Latency(); latency > 0) co_await async::Delay(latency);
  if (const auto status = faults->FailureFor(operation)) {
    // NoReply marks a call that got no answer at all, so its message describes a refused
    // connection and leaves out the status number.
    if (*status == ApiResponseException::NoReply)
      throw ApiResponseException(*status, "Backend call " + operation + ": no reply (connection refused)");
    throw ApiResponseException(*status, "Backend call " + operation + ": refused with status " + std::to_string(*status));
  }
}

// Takes the work by value, so the function and the arguments captured in it live in the coroutine
// through any delay. The backend is reached only after BeforeCall has returned normally, so an
// injected failure leaves the stored data untouched.
template <class R>
async::Task<R> EmbeddedClient::Call(std::string operation, std::function<R()> work) {
  co_await BeforeCall(operation);
  if constexpr (std::is_void_v<R>) {
    work();
  } else {
    co_return work();
  }
}

async::Task<Session> EmbeddedClient::AuthenticateAsync(Credential credential, std::string username, bool create) {
  // The credential kind is part of the operation name, so a fault can hit one way of signing in
  // and leave the others working. The [=, this] capture copies the arguments, which are gone once
  // this method returns its task.
  return Call<Session>(std::string("authenticate/") + CredentialKindName(credential.Kind),
                       [=, this] { return _backend.Authenticate(credential, username, create); });
}

async::Task<Session> EmbeddedClient::SessionRefreshAsync(Session session) {
  // Sends the refresh token, unlike the other session calls, which send AuthToken.
  return Call<Session>("session/refresh", [=, this] { return _backend.SessionRefresh(session.RefreshToken); });
}

async::Task<> EmbeddedClient::LinkAsync(Session session, Credential credential) {
  // Linking and unlinking have prefixes of their own, so each can be made to fail separately for
  // the same kind of credential.
  return Call<void>(std::string("link/") + CredentialKindName(credential.Kind),
                    [=, this] { _backend.Link(session.AuthToken, credential); });
}

async::Task<> EmbeddedClient::UnlinkAsync(Session session, Credential credential) {
  return Call<void>(std::string("unlink/") + CredentialKindName(credential.Kind),
                    [=, this] { _backend.Unlink(session.AuthToken, credential); });
}

async::Task<RpcResult> EmbeddedClient::RpcAsync(Session session, std::string id, std::optional<std::string> payload) {
  const std::string operation = "rpc/" + id;
  // The operation name is built outside the lambda because it is used twice: by Call for delay and
  // failure, and in here to look up a replacement reply.
  return Call<RpcResult>(operation, [=, this, faults = _faults] {
    // A missing payload is sent as an empty one, so the backend cannot tell the two apart.
    RpcResult result = _backend.Rpc(session.AuthToken, id, payload.value_or(""));
    // The backend has already run the RPC by now, so its effects stay even when the reply is
    // replaced.
    if (auto replaced = faults->ReplyFor(operation)) result.Payload = *replaced;
    // Checked after the replacement, so a substituted payload obeys the same limit. A payload of
    // exactly MaxReplyBytes passes; a longer one is reported as no reply, although the RPC itself
    // has been carried out.
    if (result.Payload.size() > MaxReplyBytes)
      throw ApiResponseException(ApiResponseException::NoReply, "RPC \"" + id + "\": the reply's payload is too large");
    return result;
  });
}

async::Task<std::vector<StorageObjectAck>> EmbeddedClient::WriteStorageObjectsAsync(
    Session session, std::vector<StorageObjectWrite> objects) {
  // The batch is one operation: one delay and one failure check cover all its objects.
  return Call<std::vector<StorageObjectAck>>(
      "storage/write", [=, this] { return _backend.WriteStorageObjects(session.AuthToken, objects); });
}

async::Task<std::vector<StorageObject>> EmbeddedClient::ReadStorageObjectsAsync(Session session,
                                                                                std::vector<StorageObjectId> ids) {
  return Call<std::vector<StorageObject>>("storage/read",
                                          [=, this] { return _backend.ReadStorageObjects(session.AuthToken, ids); });
}

async::Task<StorageObjectList> EmbeddedClient::ListUsersStorageObjectsAsync(Session session, std::string collection,
                                                                            std::string userId, int limit,
                                                                            std::string cursor) {
  // Listing has its own name next to "storage/read", so either can fail while the other works.
  return Call<StorageObjectList>("storage/list", [=, this] {
    return _backend.ListStorageObjects(session.AuthToken, collection, userId, limit, cursor);
  });
}

async::Task<> EmbeddedClient::DeleteStorageObjectsAsync(Session session, std::vector<StorageObjectId> ids) {
  return Call<void>("storage/delete", [=, this] { _backend.DeleteStorageObjects(session.AuthToken, ids); });
}

async::Task<Account> EmbeddedClient::GetAccountAsync(Session session) {
  return Call<Account>("account/get", [=, this] { return _backend.GetAccount(session.AuthToken); });
}

async::Task<> EmbeddedClient::UpdateAccountAsync(Session session, std::optional<std::string> username,
                                                 std::optional<std::string> displayName,
                                                 std::optional<std::string> avatarUrl) {
  // Unset fields are passed on unset and not turned into empty strings, so the backend can tell
  // "not given" from "given as empty".
  return Call<void>("account/update",
                    [=, this] { _backend.UpdateAccount(session.AuthToken, username, displayName, avatarUrl); });
}

async::Task<std::vector<User>> EmbeddedClient::GetUsersAsync(Session session, std::vector<std::string> ids,
                                                             std::vector<std::string> usernames) {
  // Ids and usernames are handed over as two separate lists; nothing is merged or checked for
  // duplicates here.
  return Call<std::vector<User>>("users/get",
                                 [=, this] { return _backend.GetUsers(session.AuthToken, ids, usernames); });
}

async::Task<NotificationList> EmbeddedClient::ListNotificationsAsync(Session session, int limit,
                                                                     std::string cacheableCursor) {
  return Call<NotificationList>(
      "notifications/list", [=, this] { return _backend.ListNotifications(session.AuthToken, limit, cacheableCursor); });
}

async::Task<> EmbeddedClient::DeleteNotificationsAsync(Session session, std::vector<std::string> ids) {
  return Call<void>("notifications/delete", [=, this] { _backend.DeleteNotifications(session.AuthToken, ids); });
}

async::Task<ChannelMessageList> EmbeddedClient::ListChannelMessagesAsync(Session session, std::string channelId,
                                                                         int limit, bool forward, std::string cursor) {
  // The direction and the cursor go through unchanged, so paging is left to the backend.
  return Call<ChannelMessageList>("channel/messages", [=, this] {
    return _backend.ListChannelMessages(session.AuthToken, channelId, limit, forward, cursor);
  });
}

async::Task<> EmbeddedClient::AddFriendsAsync(Session session, std::vector<std::string> ids,
                                              std::vector<std::string> usernames) {
  return Call<void>("friend/add", [=, this] { _backend.AddFriends(session.AuthToken, ids, usernames); });
}

async::Task<> EmbeddedClient::DeleteFriendsAsync(Session session, std::vector<std::string> ids,
                                                 std::vector<std::string> usernames) {
  return Call<void>("friend/delete", [=, this] { _backend.DeleteFriends(session.AuthToken, ids, usernames); });
}

async::Task<FriendList> EmbeddedClient::ListFriendsAsync(Session session, std::optional<int> state, int limit,
                                                         std::string cursor) {
  // An absent state stays distinct from state 0 on its way to the backend.
  return Call<FriendList>("friend/list",
                          [=, this] { return _backend.ListFriends(session.AuthToken, state, limit, cursor); });
}

async::Task<TournamentList> EmbeddedClient::ListTournamentsAsync(Session session, int categoryStart, int categoryEnd,
                                                                 std::optional<std::int64_t> startTime,
                                                                 std::optional<std::int64_t> endTime, int limit,
                                                                 std::string cursor) {
  // An unset time means no bound in ListTournaments, whereas 0 would be compared as a real time. A
  // limit outside 1 to 100 or a bad cursor is found there too, so it fails when the work runs and
  // not when this method is called.
  return Call<TournamentList>("tournament/list", [=, this] {
    return _backend.ListTournaments(session.AuthToken, categoryStart, categoryEnd, startTime, endTime, limit, cursor);
  });
}

async::Task<> EmbeddedClient::JoinTournamentAsync(Session session, std::string tournamentId) {
  // Calling this again for a tournament already joined succeeds, since the backend returns early
  // for members.
  return Call<void>("tournament/join", [=, this] { _backend.JoinTournament(session.AuthToken, tournamentId); });
}

async::Task<LeaderboardRecord> EmbeddedClient::WriteTournamentRecordAsync(Session session, std::string tournamentId,
                                                                          std::int64_t score, std::int64_t subscore,
                                                                          std::string metadata) {
  // No operator is passed, so the default from the backend's declaration applies. The record that
  // comes back shows the result after merging, with its rank, and may differ from the score sent.
  return Call<LeaderboardRecord>("tournament/write", [=, this] {
    return _backend.WriteTournamentRecord(session.AuthToken, tournamentId, score, subscore, metadata);
  });
}

async::Task<TournamentRecordList> EmbeddedClient::ListTournamentRecordsAsync(Session session, std::string tournamentId,
                                                                             std::vector<std::string> ownerIds,
                                                                             int limit, std::string cursor) {
  return Call<TournamentRecordList>("tournament/records", [=, this] {
    return _backend.ListTournamentRecords(session.AuthToken, tournamentId, ownerIds, limit, cursor);
  });
}

async::Task<TournamentRecordList> EmbeddedClient::ListTournamentRecordsAroundOwnerAsync(Session session,
                                                                                        std::string tournamentId,
                                                                                        std::string ownerId, int limit,
                                                                                        std::string cursor) {
  // The backend expects the limit before the owner, unlike this method. Owner and cursor are both
  // strings, so the compiler would not notice if they were swapped. The operation name stays the
  // same when a cursor makes the backend page like the plain listing.
  return Call<TournamentRecordList>("tournament/records/owner", [=, this] {
    return _backend.ListTournamentRecordsAroundOwner(session.AuthToken, tournamentId, limit, ownerId, cursor);
  });
}

async::Task<Group> EmbeddedClient::CreateGroupAsync(Session session, GroupCreate group) {
  return Call<Group>("group/create", [=, this] { return _backend.CreateGroup(session.AuthToken, group); });
}

async::Task<> EmbeddedClient::UpdateGroupAsync(Session session, std::string groupId, GroupUpdate update) {
  return Call<void>("group/update", [=, this] { _backend.UpdateGroup(session.AuthToken, groupId, update); });
}

async::Task<> EmbeddedClient::JoinGroupAsync(Session session, std::string groupId) {
  return Call<void>("group/join", [=, this] { _backend.JoinGroup(session.AuthToken, groupId); });
}

async::Task<UserGroupList> EmbeddedClient::ListUserGroupsAsync(Session session, std::string userId, int limit,
                                                               std::optional<int> state, std::string cursor) {
  // "group/user-groups" lists the groups of a user and "group/users" the users of a group; the two
  // are easily confused when setting a fault.
  return Call<UserGroupList>("group/user-groups", [=, this] {
    return _backend.ListUserGroups(session.AuthToken, userId, limit, state, cursor);
  });
}

async::Task<GroupUserList> EmbeddedClient::ListGroupUsersAsync(Session session, std::string groupId, int limit,
                                                               std::optional<int> state, std::string cursor) {
  // Takes a group id where ListUserGroupsAsync takes a user id. Both are strings, so a mix-up
  // would compile.
  return Call<GroupUserList>("group/users", [=, this] {
    return _backend.ListGroupUsers(session.AuthToken, groupId, limit, state, cursor);
  });
}

async::Task<> EmbeddedClient::DeleteGroupAsync(Session session, std::string groupId) {
  return Call<void>("group/delete", [=, this] { _backend.DeleteGroup(session.AuthToken, groupId); });
}

// Hands the socket this client and not the backend, and gives ownership of the socket to the
// caller. It does not go through Call, so no delay or injected failure applies to creating it.
std::unique_ptr<ISocket> EmbeddedClient::NewSocket() { return std::make_unique<EmbeddedSocket>(*this); }

}  // namespace tilvane::backend
