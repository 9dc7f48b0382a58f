/*
 * Sends the stored chat messages, over the channel already joined or over one joined for this
 * purpose. The leaveWhenDone flag travels with each send and says which case applies; for a
 * channel of its own, a counter of unanswered sends decides when to leave.
 */
#include "teams/chat/ChatSpecialMessageSendNetwork.h"

#include <exception>

#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TeamData.h"
#include "teams/chat/IChatJoinerNetwork.h"
#include "teams/chat/ILeaveChatNetwork.h"
#include "teams/chat/IMessageSender.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void ChatSpecialMessageSendNetwork::Inject(di::Injector& in) {
  in(_playerPrefsManager)(_chatJoinerNetwork)(_messageSender)(_leaveChatNetwork)(_playerTeamCurrentData);
}

void ChatSpecialMessageSendNetwork::SendCachedChatMessages() {
  auto* teamData = _playerPrefsManager->TeamData;
  if (teamData == nullptr || teamData->CachedChatMessages().empty()) return;
  // A copy, because successful sends remove entries from the store while others are still running.
  std::vector<ChatMessage> messages = teamData->CachedChatMessages();
  if (_playerTeamCurrentData->TeamChat) {
    SendAll(messages, false);
  } else {
    async::Forget(JoinThenSend(std::move(messages)));
  }
}

void ChatSpecialMessageSendNetwork::ClearAllCachedChatMessages() {
  if (auto* teamData = _playerPrefsManager->TeamData) teamData->ClearAllCachedChatMessages();
}

async::Task<> ChatSpecialMessageSendNetwork::JoinThenSend(std::vector<ChatMessage> messages) {
  const std::weak_ptr<bool> alive = _alive;
  bool joined = false;
  // The callback may refer to the local flag because the join is awaited to its end. If it failed,
  // nothing is sent and the messages stay stored.
  co_await _chatJoinerNetwork->JoinTeamChat([&joined] { joined = true; }, [] {});
  if (alive.expired() || !joined) co_return;
  SendAll(messages, true);
}

void ChatSpecialMessageSendNetwork::SendAll(const std::vector<ChatMessage>& messages, bool leaveWhenDone) {
  // The whole batch is counted before the first send. Counting 3 messages one at a time could
  // reach 0 after a quick first answer and leave the channel with two unsent.
  if (leaveWhenDone) _remainingOwnSends += static_cast<int>(messages.size());
  for (const auto& message : messages) async::Forget(SendOne(message, leaveWhenDone));
}

async::Task<> ChatSpecialMessageSendNetwork::SendOne(ChatMessage message, bool leaveWhenDone) {
  const std::weak_ptr<bool> alive = _alive;
  auto* prefs = _playerPrefsManager;
  // Answers are counted in the callbacks, not after the await: MessageSenderNetwork can return
  // while a refused message still waits for a rejoin. The callback removes its own copy of the
  // message and ignores the echo, which carries other ids.
  const auto onSent = [this, alive, prefs, message, leaveWhenDone](const ChatMessage&) {
    if (alive.expired()) return;
    if (prefs->TeamData != nullptr) prefs->TeamData->RemoveChatMessage(message);
    Answered(leaveWhenDone);
  };
  const auto onFailed = [this, alive, leaveWhenDone] {
    if (!alive.expired()) Answered(leaveWhenDone);
  };
  try {
    co_await _messageSender->SendMessage(message, onSent, onFailed);
  } catch (const std::exception&) {
    // The sender has run the failure callback; the message stays stored.
  }
}

void ChatSpecialMessageSendNetwork::Answered(bool leaveWhenDone) {
  if (!leaveWhenDone) return;
  if (--_remainingOwnSends == 0) _leaveChatNetwork->LeaveTeamChat();
}

}  // namespace tilvane::teams
