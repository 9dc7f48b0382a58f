// The social and server diagnostics: friends, referral codes, team invitations, hearts, notifications and
// the backend session and socket. Most hand one call to a social manager; the diagnostic ones log what they
// find.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/LogHelper.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/services/TilvaneGameEvents.h"
#include "debug_panel/DebuggerManager.h"
#include "platform/async/Task.h"
#include "platform/backend/IClient.h"
#include "platform/backend/ISocket.h"
#include "server/ServerData.h"
#include "social/ChatMessageManager.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/FriendManager.h"
#include "social/NakamaNotificationManager.h"
#include "social/ReferralManager.h"
#include "social/UseRefCodeFailureCause.h"
#include "storage/ReferralDataModel.h"

namespace tilvane::debug_panel {

namespace {

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
  // The sign is tested before the cast, because -1 as a size_t would be a huge index. A value with
  // no name is printed as its number: 7 against a table of five names gives "7".
  return value >= 0 && static_cast<std::size_t>(value) < N ? std::string(names[static_cast<std::size_t>(value)])
                                                           : std::to_string(value);
}

// Names are found by position, so the table must follow the enum's numeric order: value 2 prints
// "InvalidCode". Reordering the enum without the table would log the wrong cause.
std::string Name(social::UseRefCodeFailureCause cause) {
  static constexpr std::array<std::string_view, 5> names{"None", "AlreadyFriends", "InvalidCode", "UnexpectedError",
                                                         "OwnCode"};
  return NameOf(names, static_cast<int>(cause));
}

// The same positional rule applies: value 1 prints "WaitingForInviterToAccept", and a value past
// the table prints as a number.
std::string Name(storage::UsedReferralCodeStatus status) {
  static constexpr std::array<std::string_view, 3> names{"NotUsed", "WaitingForInviterToAccept", "Accepted"};
  return NameOf(names, static_cast<int>(status));
}

// Position again decides the name, so a status inserted in the middle of the enum needs its text
// inserted at the same place here.
std::string Name(social::InvitationStatus status) {
  static constexpr std::array<std::string_view, 9> names{
      "None", "CanInvite", "CantInviteCauseOfNoGroups", "CantInviteCauseYourGroupCapIsFull", "InvitedAndWaiting",
      "AcceptedToJoinPublicGroup", "AcceptedAndWaitingForTheAdminCauseTheGroupIsPrivate", "Rejected",
      "AlreadyInSameGroups"};
  return NameOf(names, static_cast<int>(status));
}

// The content is optional; a message without any gives an empty string, so log lines can be joined
// without a check.
std::string ContentOf(const social::ApiChannelMessageAndDeserializedContent& message) {
  return message.deserializedContent.content.value_or("");
}

// The other user of a direct channel's message.
std::string ReceiverOf(const social::ApiChannelMessageAndDeserializedContent& message) {
  // Without the underlying channel message the users are unknown, and an empty id is returned.
  if (!message.channelMessage) return {};
  const backend::ChannelMessage& m = *message.channelMessage;
  // With users A and B, a message sent by A gives B, and one sent by B gives A.
  return m.UserIdOne == m.SenderId ? m.UserIdTwo : m.UserIdOne;
}

// The parameters are taken by value because the task is started and forgotten. The coroutine frame
// then owns its client, session and name, while references could dangle once the command returns.
async::Task<> LogUsersNamed(std::shared_ptr<backend::IClient> client, backend::Session session, std::string userName) {
  std::vector<std::string> names;
  names.push_back(std::move(userName));
  // The empty second argument leaves the ids out, so the lookup is by user name alone. If no user
  // is returned, nothing is logged.
  auto get = client->GetUsersAsync(std::move(session), {}, std::move(names));
  const std::vector<backend::User> users = co_await std::move(get);
  for (const backend::User& user : users)
    app::LogHelper::WriteLog("userId: " + user.Id + " , displayName: " + user.DisplayName);
}

async::Task<> CloseSocketWhenConnected(server::ServerData* serverData) {
  // Waits for the socket through GetSocket, so the close is requested only after that task has
  // finished.
  auto connected = serverData->GetSocket();
  backend::ISocket* socket = co_await std::move(connected);
  // Not waited for: reconnecting afterwards is the connection layer's business.
  if (socket) socket->CloseAsync().Forget();
}

// userId is a copy held by the coroutine, so it outlives the caller's string if the query finishes
// later.
async::Task<> LogInvitationStatus(social::FriendManager* friends, std::string userId) {
  auto query = friends->GetInvitationStatusAndDeleteCorrespondingMessagesForUser(std::move(userId));
  const social::InvitationStatus status = co_await std::move(query);
  app::LogHelper::WriteLog("invitation status: " + Name(status));
}

}  // namespace

// Missing server data ends the command quietly, but server data without a client or session
// throws, so that case is visible to the user of the panel.
void DebuggerManager::GetUserAccountWithUsername(const std::string& userName) {
  if (!_serverData) return;
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[DebuggerManager]: GetUserAccountWithUsername needs a backend session");
  // The session is dereferenced and copied here, which is why it is checked first. The result
  // reaches the log, possibly after this method has returned.
  LogUsersNamed(_serverData->Client, *_serverData->Session, userName).Forget();
}

void DebuggerManager::CloseSocket() {
  if (_serverData) CloseSocketWhenConnected(_serverData).Forget();
}

// Sends no score itself: it fires a default level-win event, and whatever happens next depends on
// the listeners.
void DebuggerManager::SubmitScoreForWinLevel() {
  if (_eventSystem) _eventSystem->FireEvent(app::LevelWinGameEvent{});
}

// The user name is handed over as a referral code, so the request follows the referral path, and a
// refusal comes back as a UseRefCodeFailureCause.
void DebuggerManager::SendFriendRequestToUser(const std::string& userName) {
  if (!_referralManager) return;
  // The callbacks hold no state: made once and reused.
  static const std::function<void(std::string)> onSuccess = [](const std::string& name) {
    app::LogHelper::WriteLog("AddFriend successfully done!");
    app::LogHelper::WriteLog("[ReferralManager]: ur request has been sent to: " + name);
  };
  static const std::function<void(social::UseRefCodeFailureCause)> onFailure = [](social::UseRefCodeFailureCause cause) {
    app::LogHelper::WriteLog("AddFriend failed: " + Name(cause));
  };
  _referralManager->UseReferralCode(userName, onSuccess, onFailure);
}

void DebuggerManager::DeleteAllFriends() {
  if (_friendManager) _friendManager->DeleteAllFriends();
}

void DebuggerManager::ListFriendRequests() {
  if (_friendManager) _friendManager->PrintPendingFriendRequests();
}

// The refresh is started and not awaited, so the list may still be the old one when this returns.
void DebuggerManager::ListFriends() {
  if (_friendManager) _friendManager->UpdateFriendListFromServer(true).Forget();
}

void DebuggerManager::FetchNotifs() {
  if (!_nakamaNotificationManager) return;
  // The list is kept by the manager; the command only starts the read.
  [](social::NakamaNotificationManager* manager) -> async::Task<> {
    // The manager is a parameter of the lambda, not a capture. Captures live in the temporary
    // lambda object, which is gone after the statement, while parameters are kept in the coroutine
    // frame across the co_await.
    auto read = manager->UpdateNotificationsFromServer();
    co_await std::move(read);
  }(_nakamaNotificationManager).Forget();
}

void DebuggerManager::ClearNotifs() {
  if (_nakamaNotificationManager) _nakamaNotificationManager->ClearAllNotifs();
}

void DebuggerManager::CheckIfAnyoneUsedMyCode() {
  if (_referralManager) _referralManager->CheckIfAnyoneUsedMyReferralCode().Forget();
}

void DebuggerManager::CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot() {
  if (_referralManager) _referralManager->CheckIfTheUserIUsedHerReferralCodeAcceptedMeOrNot().Forget();
}

// Prints what the manager currently holds, one line per code; no refresh is requested first.
void DebuggerManager::PrintUsedRefCodesData() {
  if (!_referralManager) return;
  for (const storage::UsedReferralCodeAndStatus& entry : _referralManager->GetUsedReferralCodesData())
    app::LogHelper::WriteLog("code: " + entry.refCode + "...status: " + Name(entry.status));
}

// The callbacks are null, so this command logs neither success nor failure.
void DebuggerManager::SendInvitationToUser(const std::string& userId) {
  if (_friendManager) _friendManager->SendGroupInvitationMessageToUser(userId, nullptr, nullptr, nullptr);
}

void DebuggerManager::OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList() {
  // An empty function, not a null one, so it can be called. Being static, it also remains valid
  // after the command returns.
  static const social::FriendManager::Callback onCompleted = [] {};
  if (_friendManager) _friendManager->OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList(onCompleted);
}

// Logs each invitation and then remembers one of them. AcceptInvitation and RejectInvitation act
// on that remembered message, so this command has to run before them.
void DebuggerManager::GetInvitationsSentForMe() {
  if (!_friendManager) return;
  for (const auto& invitation : _friendManager->GetInvitationsSentForMe()) {
    // An invitation without its channel message is still logged, with an empty sender.
    const std::string sender = invitation.channelMessage ? invitation.channelMessage->SenderId : "";
    app::LogHelper::WriteLog("[InvitationSentForMe]: from user: " + sender + " to join group: " + ContentOf(invitation));
  }
  const auto fresh = _friendManager->GetInvitationsSentForMe();
  // Keeps its own copy of the first invitation, replacing any earlier one. An empty list resets
  // the cache to null, after which accepting or rejecting does nothing.
  _cachedMsg = fresh.empty() ? nullptr : std::make_unique<social::ApiChannelMessageAndDeserializedContent>(fresh.front());
}

// The sender is this player, so the log shows the other side of each direct channel, as worked out
// by ReceiverOf.
void DebuggerManager::GetInvitationsSentFromMe() {
  if (!_friendManager) return;
  for (const auto& invitation : _friendManager->GetInvitationsSentFromMe())
    app::LogHelper::WriteLog("[InvitationSentFromMe]: to user: " + ReceiverOf(invitation) +
                             " to join group: " + ContentOf(invitation));
}

// Does nothing until GetInvitationsSentForMe has cached a message. The cache is kept afterwards,
// so the same invitation can be sent to the manager again.
void DebuggerManager::AcceptInvitation(const std::string& groupName) {
  if (!_cachedMsg || !_friendManager) return;
  // The typed group name replaces the one in the cached message, and the change stays there for
  // later accept or reject calls.
  _cachedMsg->deserializedContent.content = groupName;
  _friendManager->AcceptGroupInvitation(*_cachedMsg, nullptr, nullptr, nullptr, nullptr);
}

// Works on the same cached message as AcceptInvitation and likewise overwrites its group name
// first.
void DebuggerManager::RejectInvitation(const std::string& groupName) {
  if (!_cachedMsg || !_friendManager) return;
  _cachedMsg->deserializedContent.content = groupName;
  _friendManager->RejectInvitation(*_cachedMsg, nullptr, nullptr);
}

void DebuggerManager::GetInvitationStatusForUser(const std::string& userId) {
  if (_friendManager) LogInvitationStatus(_friendManager, userId).Forget();
}

void DebuggerManager::DeleteAllMsgs() {
  if (_friendManager) _friendManager->CleanAllMessagesFromAllChannels().Forget();
}

// Needs only a session, not a client, and stays silent without one.
void DebuggerManager::PrintIdAndUsername() {
  if (!_serverData || !_serverData->Session) return;
  app::LogHelper::WriteLog("[usernmae: " + _serverData->Session->Username + "]");
  app::LogHelper::WriteLog("[id: " + _serverData->Session->UserId + "]");
}

// The request message is passed along with the friend's id so the manager can relate the heart to
// it; the result is not logged here.
void DebuggerManager::SendHeart(const std::string& userId, const std::string& correspondingRequestMsg) {
  if (_friendHeartExchangeManager)
    _friendHeartExchangeManager->TrySendHeartToFriend(userId, correspondingRequestMsg, nullptr, nullptr, nullptr);
}

void DebuggerManager::CacheClaimableHearts() {
  if (_friendHeartExchangeManager) _friendHeartExchangeManager->CacheClaimableHeartsAndHeartRequests(nullptr);
}

// Takes a message id, not a user id as SendHeart does.
void DebuggerManager::ClaimHeart(const std::string& msgId) {
  if (_friendHeartExchangeManager)
    _friendHeartExchangeManager->TryClaimHeartWithMessageId(msgId, nullptr, nullptr, nullptr, nullptr);
}

void DebuggerManager::SendHeartRequestToFriend(const std::string& friendId) {
  if (_friendHeartExchangeManager) _friendHeartExchangeManager->SendHeartRequestToFriend(friendId, nullptr, nullptr, nullptr);
}

}  // namespace tilvane::debug_panel
