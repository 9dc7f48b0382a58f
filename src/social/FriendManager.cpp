/*
 * Keeps the player's friend list with the time it was fetched, and sorts the messages in the
 * accepted friends' channels into cached invitations and rejections. The channel reading takes its
 * friends from the cached list, so a refresh has to come before it. Methods returning void start a
 * coroutine and let it run on, with callbacks or the log as their outcome, while those returning a
 * task pass failures to the awaiter. The coroutines use the manager after each suspension, so it
 * must outlive them.
 */
#include "social/FriendManager.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "platform/backend/IClient.h"
#include "platform/backend/ISocket.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::social {

namespace {

void Call(const FriendManager::Callback& callback) {
  if (callback) callback();
}

bool IsBlank(const std::string& text) {
  // Empty text counts as blank. The character is taken as unsigned because `isspace` is undefined
  // for negative values, which UTF-8 bytes above 127 can have in a plain char.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

bool Is(const FriendManager::Pair& pair, DirectMessageType type) { return pair.deserializedContent.type == type; }

}  // namespace

void FriendManager::Inject(di::Injector& in) { in(_serverData)(_teamGeneralData)(_chatMessageManager); }

async::Task<> FriendManager::UpdateFriendListFromServer(bool useCache) {
  const core::TimePoint now = core::Clock::Current().LocalNow();
  if (useCache && CachedFriendList && now - _cachedTime < CacheLifetime) co_return;
  // Without a connection the method completes normally and leaves the old list in place, so
  // completion alone does not tell the caller that the list is fresh.
  if (!_serverData->IsConnected() || !_serverData->Client) co_return;
  auto list = _serverData->Client->ListFriendsAsync(*_serverData->Session, std::nullopt, FriendListLimit, "");
  backend::FriendList friends = co_await std::move(list);
  // A failing request throws before this point and so keeps the earlier list and time. The
  // lifetime counts from the arrival of the reply, not from the request.
  CachedFriendList = std::move(friends);
  _cachedTime = core::Clock::Current().LocalNow();
}

// Returns copies, which lets the loops over the channels suspend while the cached list is
// replaced. With no list yet the result is empty.
std::vector<backend::User> FriendManager::AcceptedFriends() const {
  std::vector<backend::User> users;
  if (!CachedFriendList) return users;
  for (const backend::Friend& entry : CachedFriendList->Friends)
    if (static_cast<int>(entry.State) == AcceptedFriendsState) users.push_back(entry.User);
  return users;
}

void FriendManager::GetAcceptedFriendsFromCachedList(std::function<void(std::vector<backend::User>)> onCompleted) {
  // Everything is passed as a parameter because parameters live in the coroutine's frame; captures
  // would live in the temporary lambda, which is gone at the end of this statement while the
  // coroutine may still be waiting.
  [](FriendManager& self, std::function<void(std::vector<backend::User>)> done) -> async::Task<> {
    try {
      auto refresh = self.UpdateFriendListFromServer(true);
      co_await std::move(refresh);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[FriendManager/GetAcceptedFriendsFromCachedList]: ") + e.what());
      co_return;
    }
    // Skipped after a failure. When there was no connection it still runs, with the friends of the
    // older list or with none.
    if (done) done(self.AcceptedFriends());
  }(*this, std::move(onCompleted))
      .Forget();
}

async::Task<> FriendManager::AddUserToFriendListWithUsername(std::string username) {
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[FriendManager]: no session to add a friend with");
  // Ids go in the first list and user names in the second. Neither add method changes the cached
  // list; only a refresh does.
  auto add = _serverData->Client->AddFriendsAsync(*_serverData->Session, {}, {std::move(username)});
  co_await std::move(add);
}

async::Task<> FriendManager::AddUserToFriendListWithUserId(std::string userId) {
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[FriendManager]: no session to add a friend with");
  auto add = _serverData->Client->AddFriendsAsync(*_serverData->Session, {std::move(userId)}, {});
  co_await std::move(add);
}

async::Task<bool> FriendManager::IsUserInMyFriendList(std::string userName) {
  // A non-empty list is used whatever its age. Otherwise a refresh is tried, and an empty list
  // younger than CacheLifetime is not fetched again.
  if (!CachedFriendList || CachedFriendList->Friends.empty()) {
    auto refresh = UpdateFriendListFromServer(true);
    co_await std::move(refresh);
  }
  if (!CachedFriendList) co_return false;
  // Entries in every state count here, not only accepted ones, and the name must match exactly.
  for (const backend::Friend& entry : CachedFriendList->Friends)
    if (entry.User.Username == userName) co_return true;
  co_return false;
}

void FriendManager::DeleteAllFriends() {
  [](FriendManager& self) -> async::Task<> {
    try {
      std::vector<std::string> ids;
      if (self.CachedFriendList)
        for (const backend::Friend& entry : self.CachedFriendList->Friends) ids.push_back(entry.User.Id);
      if (!ids.empty() && self._serverData->Client && self._serverData->Session) {
        auto remove = self._serverData->Client->DeleteFriendsAsync(*self._serverData->Session, ids, {});
        co_await std::move(remove);
      }
      auto refresh = self.UpdateFriendListFromServer(true);
      co_await std::move(refresh);
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[FriendManager/DeleteAllFriends]: ") + e.what());
    }
  }(*this)
      .Forget();
}

void FriendManager::PrintPendingFriendRequests() {
  [](FriendManager& self) -> async::Task<> {
    try {
      if (!self._serverData->Client || !self._serverData->Session) co_return;
      // The state filter goes with the request; the reply is only logged and the cached list stays
      // untouched.
      auto list = self._serverData->Client->ListFriendsAsync(*self._serverData->Session, PendingFriendState,
                                                             PendingRequestsPrintLimit, "");
      const backend::FriendList pending = co_await std::move(list);
      for (const backend::Friend& entry : pending.Friends)
        core::Log::Info("[FriendManager]: pending friend request from " + entry.User.Username + ", state " +
                        std::to_string(static_cast<int>(entry.State)));
    } catch (const std::exception& e) {
      core::Log::Warning(std::string("[FriendManager/PrintPendingFriendRequests]: ") + e.what());
    }
  }(*this)
      .Forget();
}

std::optional<std::string> FriendManager::CurrentTeamName() const {
  // The checks run left to right, each guarding the dereference after it.
  if (!_teamGeneralData || !_teamGeneralData->IsInTeam() || !_teamGeneralData->CurrentTeam()) return std::nullopt;
  return _teamGeneralData->CurrentTeam()->name;
}

void FriendManager::SendGroupInvitationMessageToUser(std::string userId, Callback onNoGroups, Callback onSuccess,
                                                     Callback onFailure) {
  const std::optional<std::string> teamName = CurrentTeamName();
  // A blank name is treated as no team, since the name is the invitation's whole content and the
  // reader would have nothing to show or compare.
  if (!teamName || IsBlank(*teamName)) {
    Call(onNoGroups);
    return;
  }
  SendInvitation(std::move(userId), *teamName, std::move(onSuccess), std::move(onFailure)).Forget();
}

async::Task<> FriendManager::SendInvitation(std::string userId, std::string teamName, Callback onSuccess,
                                            Callback onFailure) {
  bool sent = false;
  try {
    auto send = _chatMessageManager->SendDirectMsgToUser(
        std::move(userId), DirectChatMessageContent{DirectMessageType::GroupInvitation, std::move(teamName)});
    co_await std::move(send);
    sent = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendManager/SendGroupInvitationMessageToUser]: ") + e.what());
  }
  Call(sent ? onSuccess : onFailure);
}

void FriendManager::OpenChannelWithAllAcceptedFriendsAndCacheInvitationsList(Callback onCompleted) {
  ReadAllChannels(std::move(onCompleted)).Forget();
}

async::Task<> FriendManager::ReadAllChannels(Callback onCompleted) {
  // Without a friend list the results of the last reading stay as they are, and the callback still
  // runs.
  if (!CachedFriendList) {
    Call(onCompleted);
    co_return;
  }
  // Both lists are rebuilt once per reading, so they hold the messages of every friend's channel.
  _cachedInvitations.clear();
  _rejectedRequests.clear();
  for (const backend::User& friendUser : AcceptedFriends()) {
    std::string error;
    try {
      auto read = ReadChannel(friendUser);
      co_await std::move(read);
    } catch (const std::exception& e) {
      error = e.what();
    }
    // A failing channel ends the reading for the friends after it; both lists keep what was
    // gathered so far.
    if (!error.empty()) {
      core::Log::Error("[FriendManager/OpenChannelWithAllFriends]: exception: " + error);
      break;
    }
  }
  Call(onCompleted);
}

async::Task<> FriendManager::ReadChannel(backend::User friendUser) {
  auto list = _chatMessageManager->GetDirectChannelMessagesWithUser(friendUser.Id, ChatMessageManager::ChannelReadLimit);
  const backend::ChannelMessageList messages = co_await std::move(list);
  const std::vector<Pair> pairs = _chatMessageManager->GetApiChannelMessageAndDeserializedContents(messages);

  // A rejection of the player answers the other side's invitations that came before it in this channel;
  // an invitation sent after the player's last rejection is a new one.
  std::size_t answeredUpTo = 0;
  // The last rejection counts. With their invitation at 0, the player's rejection at 1 and their
  // new invitation at 2, answeredUpTo becomes 2, so entry 0 is dropped below and entry 2 kept.
  // With no rejection it stays 0 and nothing is dropped.
  for (std::size_t i = 0; i < pairs.size(); ++i)
    if (Is(pairs[i], DirectMessageType::RejectInvitation) && _chatMessageManager->IsMessageSentByMe(*pairs[i].channelMessage))
      answeredUpTo = i + 1;
  bool holdsInvitationFromOtherSide = false;
  std::vector<Pair> myRejections;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& pair = pairs[i];
    const bool mine = _chatMessageManager->IsMessageSentByMe(*pair.channelMessage);
    if (Is(pair, DirectMessageType::GroupInvitation)) {
      // Set for answered invitations too, because the question is whether one is still in the
      // channel: entry 0 of the example is enough to keep the player's rejection there.
      if (!mine) holdsInvitationFromOtherSide = true;
      // The player's own invitations are kept at any position, since the player's rejections do
      // not answer them.
      if (mine || i >= answeredUpTo) _cachedInvitations.push_back(pair);
    } else if (Is(pair, DirectMessageType::RejectInvitation)) {
      _rejectedRequests.push_back(pair);
      if (mine) myRejections.push_back(pair);
    }
  }
  // The player's rejections stay while the other side's invitation is still in the channel, so that side
  // can see the answer; once it has removed its invitation they are removed too, one after the other.
  if (holdsInvitationFromOtherSide) co_return;
  for (const Pair& rejection : myRejections) {
    auto remove = _chatMessageManager->DeleteDirectMessageSentToUser(friendUser.Id, rejection.channelMessage->MessageId);
    co_await std::move(remove);
    // Pairs copied within one reading share the message object, so comparing pointers finds the
    // entry. Erasing after each removal keeps the list in step with the channel if a later removal
    // throws.
    std::erase_if(_rejectedRequests, [&](const Pair& p) { return p.channelMessage == rejection.channelMessage; });
  }
}

std::vector<FriendManager::Pair> FriendManager::GetInvitationsSentForMe() const {
  const std::optional<std::string> teamName = CurrentTeamName();
  std::vector<Pair> invitations;
  for (const Pair& pair : _cachedInvitations) {
    if (_chatMessageManager->IsMessageSentByMe(*pair.channelMessage)) continue;
    // An invitation into the player's present team is left out; with no team name this test does
    // not apply.
    if (teamName && pair.deserializedContent.content.value_or("") == *teamName) continue;
    invitations.push_back(pair);
  }
  return invitations;
}

std::vector<FriendManager::Pair> FriendManager::GetInvitationsSentFromMe() const {
  std::vector<Pair> invitations;
  for (const Pair& pair : _cachedInvitations)
    if (_chatMessageManager->IsMessageSentByMe(*pair.channelMessage)) invitations.push_back(pair);
  return invitations;
}

void FriendManager::RejectInvitation(const Pair& message, Callback onSuccess, Callback onFailure) {
  // The pair is copied into the coroutine, so `message` may refer to a list entry that disappears
  // during the send.
  SendRejection(message, std::move(onSuccess), std::move(onFailure)).Forget();
}

async::Task<> FriendManager::SendRejection(Pair message, Callback onSuccess, Callback onFailure) {
  bool sent = false;
  try {
    // Thrown inside the try, so a pair without a message ends in onFailure just like a failed
    // send.
    if (!message.channelMessage) throw std::invalid_argument("the invitation has no message");
    auto send = _chatMessageManager->SendDirectMsgToUser(message.channelMessage->SenderId,
                                                         DirectChatMessageContent{DirectMessageType::RejectInvitation});
    co_await std::move(send);
    sent = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendManager/RejectInvitation]: ") + e.what());
  }
  if (!sent) {
    Call(onFailure);
    co_return;
  }
  const std::string id = message.channelMessage->MessageId;
  // Matched by id and not by pointer, because a reading during the send rebuilds the list with new
  // message objects. The sent rejection is not added to `_rejectedRequests` here; that list is
  // filled by reading the channel.
  std::erase_if(_cachedInvitations, [&](const Pair& p) { return p.channelMessage->MessageId == id; });
  Call(onSuccess);
}

void FriendManager::AcceptGroupInvitation(const Pair&, Callback, std::function<void(int)>,
                                          std::function<void(bool, std::string)>, Callback) {}

async::Task<InvitationStatus> FriendManager::GetInvitationStatusAndDeleteCorrespondingMessagesForUser(std::string) {
  co_return InvitationStatus::None;
}

async::Task<> FriendManager::CleanAllMessagesFromAllChannels() {
  auto wait = _serverData->GetSocket();
  co_await std::move(wait);
  for (const backend::User& friendUser : AcceptedFriends()) {
    auto list = _chatMessageManager->GetDirectChannelMessagesWithUser(friendUser.Id, ChatMessageManager::ChannelReadLimit);
    const backend::ChannelMessageList messages = co_await std::move(list);
    // Only the player's own messages are removed. The removals are started without being awaited,
    // so this task can complete before they do, and a failed one does not reach its awaiter; a
    // failed listing does.
    for (const backend::ChannelMessage& message : messages.Messages)
      if (_chatMessageManager->IsMessageSentByMe(message))
        _chatMessageManager->DeleteDirectMessageSentToUser(friendUser.Id, message.MessageId).Forget();
  }
}

}  // namespace tilvane::social
