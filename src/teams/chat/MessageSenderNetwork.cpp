/*
 * Writes records to the team channel and recovers when the backend refuses one. SendMessage tries
 * once through Write; a refusal puts the record and its callbacks in a queue, and a single ReJoin
 * run joins the channel again and resends everything waiting. Other errors go straight to the
 * failure callback and are thrown on to the caller. Once this object is destroyed, pending
 * callbacks are no longer called.
 */
#include "teams/chat/MessageSenderNetwork.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/services/LogHelper.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/chat/IChatJoinerNetwork.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

namespace {
struct NoTeamChat : std::runtime_error {
  NoTeamChat() : std::runtime_error("no team chat joined") {}
};
}  // namespace

void MessageSenderNetwork::Inject(di::Injector& in) { in(_serverData)(_playerTeamCurrentData)(_chatJoinerNetwork); }

// Works on its own copy and replaces the ids with fixed placeholders, so an echo cannot be matched
// to the stored message by id.
ChatMessage MessageSenderNetwork::SelfEcho(ChatMessage message) {
  message.isSelfMessage = true;
  message.messageId = "SELF_MESSAGE_ID";
  message.channelId = "SELF_CHANNEL_ID";
  message.senderId = "SELF_SENDER_ID";
  return message;
}

async::Task<> MessageSenderNetwork::SendMessage(ChatMessage chatMessage,
                                                std::function<void(const ChatMessage&)> onSuccess,
                                                std::function<void()> onFail) {
  _chatMessage = chatMessage;
  const std::weak_ptr<bool> alive = _alive;
  // The exception is kept rather than handled at once, so that the lifetime check comes before the
  // callback and the rethrow.
  std::exception_ptr failure;
  Outcome outcome = Outcome::Failed;
  try {
    outcome = co_await Write(chatMessage, onSuccess);
  } catch (...) {
    failure = std::current_exception();
  }
  if (alive.expired()) co_return;
  // The send returns normally here though nothing is written yet; one of the callbacks reports the
  // result later.
  if (outcome == Outcome::SocketRefused) {
    QueueRejoin({std::move(chatMessage), std::move(onSuccess), std::move(onFail)});
    co_return;
  }
  if (failure) {
    if (onFail) onFail();
    std::rethrow_exception(failure);
  }
}

// Reports a refusal as a result and other errors as exceptions. Its arguments are references, so
// the caller must keep them alive until it completes, as both callers do by awaiting it.
async::Task<MessageSenderNetwork::Outcome> MessageSenderNetwork::Write(
    const ChatMessage& message, const std::function<void(const ChatMessage&)>& onSuccess) {
  const std::weak_ptr<bool> alive = _alive;
  std::string problem;
  bool refused = false;
  std::optional<backend::ChannelMessageAck> ack;
  try {
    if (!_playerTeamCurrentData->TeamChat) throw NoTeamChat();
    backend::ISocket* socket = co_await _serverData->GetSocket();
    if (alive.expired()) co_return Outcome::Failed;
    // Checked again because the channel may have been left while the socket was awaited.
    if (!_playerTeamCurrentData->TeamChat) throw NoTeamChat();
    ack = co_await socket->WriteChatMessageAsync(_playerTeamCurrentData->TeamChat->Id, ToChatContent(message));
  } catch (const backend::ApiResponseException& e) {
    // Only this exception leads to a rejoin; a missing channel or another error fails the send
    // directly.
    refused = true;
    problem = e.what();
  } catch (const std::exception& e) {
    problem = e.what();
  }
  if (alive.expired()) co_return Outcome::Failed;
  if (ack) {
    if (onSuccess) onSuccess(SelfEcho(message));
    co_return Outcome::Written;
  }
  app::LogHelper::WriteError("[MessageSenderNetwork]: " + problem);
  if (refused) co_return Outcome::SocketRefused;
  throw std::runtime_error(problem);
}

void MessageSenderNetwork::QueueRejoin(Pending pending) {
  _waitingForRejoin.push_back(std::move(pending));
  if (_rejoining) return;
  // Set before the start: if ReJoin finished at once, setting it afterwards would leave it true
  // and block later rejoins. Refusals that arrive during a run just join the queue.
  _rejoining = true;
  async::Forget(ReJoin());
}

// The first attempt is immediate; the pauses before the next ones are 1, 2, 4 and so on, doubling
// each time.
async::Task<> MessageSenderNetwork::ReJoin() {
  const std::weak_ptr<bool> alive = _alive;
  double pause = 1.0;
  for (int attempt = 1; attempt <= MaxRejoinAttempts; ++attempt) {
    if (attempt > 1) {
      co_await async::DelayRealtime(pause);
      if (alive.expired()) co_return;
      pause *= 2;
    }
    bool joined = false;
    co_await _chatJoinerNetwork->JoinTeamChat([&joined] { joined = true; }, [] {});
    if (alive.expired()) co_return;
    if (joined) {
      _rejoining = false;
      // The queue is emptied in one step, and the flag is already clear, so a new refusal starts
      // its own run instead of changing the list being walked.
      for (auto& pending : std::exchange(_waitingForRejoin, {})) async::Forget(SendAfterRejoin(std::move(pending)));
      co_return;
    }
  }
  _rejoining = false;
  app::LogHelper::WriteError("[MessageSenderNetwork]: could not join the team chat again");
  for (auto& pending : std::exchange(_waitingForRejoin, {}))
    if (pending.onFail) pending.onFail();
}

// A second refusal is not queued again, which keeps one message from rejoining endlessly.
async::Task<> MessageSenderNetwork::SendAfterRejoin(Pending pending) {
  const std::weak_ptr<bool> alive = _alive;
  Outcome outcome = Outcome::Failed;
  try {
    outcome = co_await Write(pending.message, pending.onSuccess);
  } catch (const std::exception&) {
  }
  // Once rejoined, the record is written once; any failure now is the send's failure.
  if (!alive.expired() && outcome != Outcome::Written && pending.onFail) pending.onFail();
}

}  // namespace tilvane::teams
