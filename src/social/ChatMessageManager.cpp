/*
 * Carries direct messages through the one-to-one channel with a user: the sending, listing and
 * removing coroutines first await the channel from ServerData, then use its id, over the socket to
 * write or remove and over the client to list. A listed batch is then parsed into pairs, and the
 * sender check tells the two sides apart. User ids and payloads come in by value because a
 * coroutine keeps its parameters across suspensions, while a caller's string could be gone.
 */
#include "social/ChatMessageManager.h"

#include <stdexcept>

#include "platform/backend/IClient.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"

namespace tilvane::social {

void ChatMessageManager::Inject(di::Injector& in) { in(_serverData); }

async::Task<> ChatMessageManager::SendDirectMsgToUser(std::string userId, DirectChatMessageContent directMsgContent) {
  const std::string text = directMsgContent.ToJson();
  auto join = _serverData->GetDirectChatChannelWithUser(userId);
  const backend::Channel channel = co_await std::move(join);
  auto wait = _serverData->GetSocket();
  backend::ISocket* socket = co_await std::move(wait);
  auto write = socket->WriteChatMessageAsync(channel.Id, text);
  co_await std::move(write);
}

async::Task<backend::ChannelMessageList> ChatMessageManager::GetDirectChannelMessagesWithUser(std::string userId,
                                                                                            int limit) {
  auto join = _serverData->GetDirectChatChannelWithUser(userId);
  const backend::Channel channel = co_await std::move(join);
  // Checked after the join, directly before both are dereferenced; the exception reaches whoever
  // awaits the task.
  if (!_serverData->Client || !_serverData->Session)
    throw std::runtime_error("[ChatMessageManager]: no session to list the channel with");
  auto list = _serverData->Client->ListChannelMessagesAsync(*_serverData->Session, channel.Id, limit, true, "");
  co_return co_await std::move(list);
}

async::Task<> ChatMessageManager::DeleteDirectMessageSentToUser(std::string userId, std::string channelMessageId) {
  auto join = _serverData->GetDirectChatChannelWithUser(userId);
  const backend::Channel channel = co_await std::move(join);
  auto wait = _serverData->GetSocket();
  backend::ISocket* socket = co_await std::move(wait);
  auto remove = socket->RemoveChatMessageAsync(channel.Id, channelMessageId);
  co_await std::move(remove);
}

std::vector<ApiChannelMessageAndDeserializedContent> ChatMessageManager::GetApiChannelMessageAndDeserializedContents(
    const backend::ChannelMessageList& directApiMsgs) const {
  std::vector<ApiChannelMessageAndDeserializedContent> pairs;
  pairs.reserve(directApiMsgs.Messages.size());
  // Each message is copied into shared ownership, so a pair can outlive the list it came from, as
  // those in the friend and heart caches do. An unparsable payload still gives a pair, so
  // positions match the list.
  for (const backend::ChannelMessage& message : directApiMsgs.Messages)
    pairs.push_back({std::make_shared<const backend::ChannelMessage>(message),
                     DirectChatMessageContent::FromJson(message.Content).value_or(DirectChatMessageContent{})});
  return pairs;
}

bool ChatMessageManager::IsMessageSentByMe(const backend::ChannelMessage& channelMessage) const {
  // With no session the answer is false for every message.
  return _serverData->Session && channelMessage.SenderId == _serverData->Session->UserId;
}

}  // namespace tilvane::social
