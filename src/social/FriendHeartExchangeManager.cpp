/*
 * Turns channel messages into the two heart caches, and the player's gifts, requests and claims
 * into messages. A socket connection or an outside call starts ReadAll, which goes friend by
 * friend through ReadChannel; there messages are matched with each other, the content of an answer
 * naming the id of what it answers. Send and Claim write their message first and change local
 * records only after that succeeded. The reading flag, the callback queue and the list of running
 * claims keep overlapping calls apart, all on the main thread.
 */
#include "social/FriendHeartExchangeManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "economy/shop/LifeManager.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "social/FriendManager.h"
#include "storage/FriendsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::social {

namespace {

void Call(const FriendHeartExchangeManager::Callback& callback) {
  if (callback) callback();
}

bool Is(const FriendHeartExchangeManager::Pair& pair, DirectMessageType type) {
  return pair.deserializedContent.type == type;
}

// An absent content reads as empty text; the static gives the returned reference something that
// outlives the call.
const std::string& ContentOf(const FriendHeartExchangeManager::Pair& pair) {
  static const std::string none;
  return pair.deserializedContent.content ? *pair.deserializedContent.content : none;
}

// Whether the channel holds a message of the kind, from the given sender (any sender when empty), whose
// content names the message id.
bool HoldsAnswer(const std::vector<FriendHeartExchangeManager::Pair>& pairs, DirectMessageType type,
                 const std::string& messageId, const std::string* sender) {
  // An unasked heart carries an empty content, so an empty id would find it as an answer.
  if (messageId.empty()) return false;
  return std::any_of(pairs.begin(), pairs.end(), [&](const FriendHeartExchangeManager::Pair& p) {
    return Is(p, type) && ContentOf(p) == messageId && (sender == nullptr || p.channelMessage->SenderId == *sender);
  });
}

}  // namespace

FriendHeartExchangeManager::~FriendHeartExchangeManager() { Dispose(); }

void FriendHeartExchangeManager::Inject(di::Injector& in) {
  in(_serverData)(_chatMessageManager)(_friendManager)(_playerPrefsManager)(_lifeManager);
}

void FriendHeartExchangeManager::Initialize() {
  // The socket reports its connection on its own thread; the reading runs on the main thread.
  _socketHandler = _serverData->OnSocketInitialized.Add([this, alive = _alive] {
    // The posted task may still be queued when Dispose runs, and removing the handler would not
    // stop it; the shared flag outlives the manager and is tested before `this` is used.
    async::Scheduler::Main().Post([this, alive] {
      if (*alive) CacheClaimableHeartsAndHeartRequests({});
    });
  });
}

void FriendHeartExchangeManager::Dispose() {
  *_alive = false;
  // Zero stands for no handler, so a second Dispose, such as the destructor's after an explicit
  // one, removes nothing.
  if (_socketHandler != 0 && _serverData) _serverData->OnSocketInitialized.Remove(_socketHandler);
  _socketHandler = 0;
}

void FriendHeartExchangeManager::CacheClaimableHeartsAndHeartRequests(Callback onComplete) {
  _waitingForReading.push_back(std::move(onComplete));
  if (_reading) return;
  _reading = true;
  ReadAll().Forget();
}

async::Task<> FriendHeartExchangeManager::ReadAll() {
  std::string error;
  bool finished = false;
  try {
    auto refresh = _friendManager->UpdateFriendListFromServer(false);
    co_await std::move(refresh);
    // Cleared only after the refresh returned: if that throws, the previous caches stay. A failure
    // in a later channel leaves what was read up to then and keeps `finished` false, so the event
    // does not fire.
    _cachedClaimableHearts.clear();
    _cachedHeartRequests.clear();
    if (_friendManager->CachedFriendList) {
      // The ids are copied out first, because other code may replace the cached friend list during
      // the awaits below, which would break an iteration over it.
      std::vector<std::string> friends;
      for (const backend::Friend& entry : _friendManager->CachedFriendList->Friends)
        if (static_cast<int>(entry.State) == FriendManager::AcceptedFriendsState) friends.push_back(entry.User.Id);
      for (std::string& friendUserId : friends) {
        auto read = ReadChannel(std::move(friendUserId));
        co_await std::move(read);
      }
      finished = true;
    }
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!error.empty()) core::Log::Error("[GetClaimableHearts]: exception: " + error);
  if (finished && !_cachedClaimableHearts.empty())
    OnClaimableHeartAvailable.Invoke(static_cast<int>(_cachedClaimableHearts.size()));
  // The flag falls and the queue is emptied before the callbacks run, so a callback may start a
  // new reading; its own callback then goes into the fresh queue, not the one being walked.
  _reading = false;
  std::vector<Callback> waiting = std::move(_waitingForReading);
  _waitingForReading.clear();
  for (const Callback& callback : waiting) Call(callback);
}

async::Task<> FriendHeartExchangeManager::ReadChannel(std::string friendUserId) {
  auto list = _chatMessageManager->GetDirectChannelMessagesWithUser(friendUserId, ChatMessageManager::ChannelReadLimit);
  const backend::ChannelMessageList messages = co_await std::move(list);
  const std::vector<Pair> pairs = _chatMessageManager->GetApiChannelMessageAndDeserializedContents(messages);

  for (const Pair& pair : pairs) {
    if (pair.channelMessage->SenderId != friendUserId) continue;
    const std::string& id = pair.channelMessage->MessageId;
    // The friend's heart "h1" is claimable until a HeartClaimed with content "h1" is in the
    // channel; in the same way a request "r1" is open until a SendHeart names "r1".
    if (Is(pair, DirectMessageType::SendHeart) && !HoldsAnswer(pairs, DirectMessageType::HeartClaimed, id, nullptr))
      _cachedClaimableHearts.push_back(pair);
    if (Is(pair, DirectMessageType::HeartRequest) && !HoldsAnswer(pairs, DirectMessageType::SendHeart, id, nullptr))
      _cachedHeartRequests.push_back(pair);
  }

  // The player's own messages that the friend's answers have made useless, in channel order.
  std::vector<std::string> useless;
  const auto mine = [&](const Pair& p) { return _chatMessageManager->IsMessageSentByMe(*p.channelMessage); };
  // A heart the player gave is finished once the friend's claim names it. Its removal is also what
  // lets the friend's side drop that claim, by the next rule.
  for (const Pair& pair : pairs)
    if (mine(pair) && Is(pair, DirectMessageType::SendHeart) &&
        HoldsAnswer(pairs, DirectMessageType::HeartClaimed, pair.channelMessage->MessageId, &friendUserId))
      useless.push_back(pair.channelMessage->MessageId);
  // The player's claim must outlast the heart it names: removed earlier, it would leave that heart
  // looking claimable again at the next reading.
  for (const Pair& pair : pairs) {
    if (!mine(pair) || !Is(pair, DirectMessageType::HeartClaimed)) continue;
    const bool heartStillThere = std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
      return Is(p, DirectMessageType::SendHeart) && p.channelMessage->SenderId == friendUserId &&
             p.channelMessage->MessageId == ContentOf(pair);
    });
    if (!heartStillThere) useless.push_back(pair.channelMessage->MessageId);
  }
  // A request is finished when a heart from the friend names it; an unasked heart names none and
  // leaves the request standing.
  for (const Pair& pair : pairs)
    if (mine(pair) && Is(pair, DirectMessageType::HeartRequest) &&
        HoldsAnswer(pairs, DirectMessageType::SendHeart, pair.channelMessage->MessageId, &friendUserId))
      useless.push_back(pair.channelMessage->MessageId);
  // Removals run one after the other, after all matching is done; a failure ends this channel and,
  // through ReadAll, the whole reading.
  for (const std::string& id : useless) {
    auto remove = _chatMessageManager->DeleteDirectMessageSentToUser(friendUserId, id);
    co_await std::move(remove);
  }
}

void FriendHeartExchangeManager::TrySendHeartToFriend(std::string friendUserId, std::string correspondingHeartRequest,
                                                      Callback onAnotherHeartSentToday, Callback onHeartSent,
                                                      Callback onFailure) {
  // Tests a record that Send writes only after success, so a failed heart does not use up the day.
  if (_playerPrefsManager->FriendsData->DidSendHeartTodayToUser(friendUserId)) {
    Call(onAnotherHeartSentToday);
    return;
  }
  DirectChatMessageContent content{DirectMessageType::SendHeart, std::move(correspondingHeartRequest)};
  Send(std::move(friendUserId), std::move(content), false, std::move(onHeartSent), std::move(onFailure)).Forget();
}

void FriendHeartExchangeManager::SendHeartRequestToFriend(std::string friendUserId, Callback onSent,
                                                          Callback onAnotherHeartRequestSentToday, Callback onFailure) {
  if (_playerPrefsManager->FriendsData->DidSendHeartRequestTodayToUser(friendUserId)) {
    Call(onAnotherHeartRequestSentToday);
    return;
  }
  Send(std::move(friendUserId), DirectChatMessageContent{DirectMessageType::HeartRequest}, true, std::move(onSent),
       std::move(onFailure))
      .Forget();
}

async::Task<> FriendHeartExchangeManager::Send(std::string friendUserId, DirectChatMessageContent content,
                                               bool isRequest, Callback onSent, Callback onFailure) {
  bool sent = false;
  try {
    auto send = _chatMessageManager->SendDirectMsgToUser(friendUserId, std::move(content));
    co_await std::move(send);
    sent = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendHeartExchangeManager]: sending failed: ") + e.what());
  }
  // The callbacks run outside the try, so an exception from one is not taken for a failed send.
  if (!sent) {
    Call(onFailure);
    co_return;
  }
  if (isRequest)
    _playerPrefsManager->FriendsData->HeartRequestSentToUser(friendUserId);
  else
    _playerPrefsManager->FriendsData->HeartSentToUser(friendUserId);
  Call(onSent);
}

void FriendHeartExchangeManager::TryClaimHeartWithMessageId(std::string channelMsgId, Callback onClaimableIsNull,
                                                            Callback onCantClaimCuzOfFullLives, Callback onSuccess,
                                                            Callback onFailure) {
  const auto found = std::find_if(_cachedClaimableHearts.begin(), _cachedClaimableHearts.end(),
                                  [&](const Pair& p) { return p.channelMessage->MessageId == channelMsgId; });
  // A heart whose claim is on its way is not there to claim a second time.
  if (found == _cachedClaimableHearts.end() ||
      std::find(_claiming.begin(), _claiming.end(), channelMsgId) != _claiming.end()) {
    Call(onClaimableIsNull);
    return;
  }
  // With full lives nothing is sent, and the heart stays in the cache to be claimed later.
  if (_lifeManager->GetCurrentLives() >= _lifeManager->GetMaximumLife()) {
    Call(onCantClaimCuzOfFullLives);
    return;
  }
  _claiming.push_back(channelMsgId);
  // The pair is copied into the coroutine's parameter; a reading during the send may rebuild the
  // cache and would leave the iterator dangling.
  Claim(*found, std::move(onSuccess), std::move(onFailure)).Forget();
}

async::Task<> FriendHeartExchangeManager::Claim(Pair heart, Callback onSuccess, Callback onFailure) {
  const std::string id = heart.channelMessage->MessageId;
  bool sent = false;
  try {
    auto send = _chatMessageManager->SendDirectMsgToUser(heart.channelMessage->SenderId,
                                                         DirectChatMessageContent{DirectMessageType::HeartClaimed, id});
    co_await std::move(send);
    sent = true;
  } catch (const std::exception& e) {
    core::Log::Warning(std::string("[FriendHeartExchangeManager]: claiming failed: ") + e.what());
  }
  // Released on success and failure alike, so a failed claim can be tried again.
  std::erase(_claiming, id);
  if (!sent) {
    Call(onFailure);
    co_return;
  }
  _lifeManager->ChangeLivesCount(1, true);
  // Erased before the callbacks, so they see the heart gone. Matching by id also works when a
  // reading has replaced the entries during the send.
  std::erase_if(_cachedClaimableHearts, [&](const Pair& p) { return p.channelMessage->MessageId == id; });
  Call(onSuccess);
  OnHeartClaimed.Invoke();
}

}  // namespace tilvane::social
