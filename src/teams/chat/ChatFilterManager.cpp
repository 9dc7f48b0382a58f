/*
 * Parses backend chat messages into records and passes them through shared checks that decide what
 * is shown. GetChatHistory works on a page in a fixed order: parse, stamp ids, insert join
 * requests, remove expired records, filter. FilterMessage does the parse, stamp and filter for a
 * single live message. The steps tell each other what to hide through messageType None and
 * isDeleted. The team and the player's user name are read afresh on each use from injected
 * objects, so Inject must run first.
 */
#include "teams/chat/ChatFilterManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/services/LogHelper.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "teams/chat/IChatHistoryNetwork.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

void ChatFilterManager::Inject(di::Injector& in) {
  in(_chatHistoryNetwork)(_nakamaUtils)(_teamGeneralData)(_messageEditNetwork)(_lifeDonationNetwork)(
      _badWordsFilterManager);
}

async::Task<std::vector<ChatMessage>> ChatFilterManager::GetChatHistory(bool resetSteps) {
  auto page = co_await _chatHistoryNetwork->GetHistory(resetSteps);
  std::vector<ChatMessage> records;
  if (!page) co_return records;
  std::vector<backend::ChannelMessage> messages = std::move(page->Messages);
  // Times 30, 20, 10 become 10, 20, 30, the rising order in which AddJoinRequestMessages can place
  // a request between two records.
  if (resetSteps) std::reverse(messages.begin(), messages.end());
  records.reserve(messages.size());
  for (const auto& message : messages) {
    auto record = FromChatContent(message.Content);
    if (!record) {
      app::LogHelper::WriteWarning(
          "Couldn't deserialize chat message because it's probably in the old format. messageId: " +
          message.MessageId);
      continue;
    }
    AddChatMassageLocalFields(*record, message);
    records.push_back(std::move(*record));
  }
  AddJoinRequestMessages(records);
  // Expiry runs before the filter: the other way round, an expired gift the player had reported
  // would be dropped before its deletion was sent.
  DeleteExpiredMessages(records);
  co_return FilterChatMessages(records);
}

ChatMessage ChatFilterManager::FilterMessage(const backend::ChannelMessage& message) {
  auto record = FromChatContent(message.Content);
  if (!record) return ChatMessage{};
  AddChatMassageLocalFields(*record, message);
  return FilterMessage(*record);
}

// Hides a record by setting its kind to None, since a single record has no list to be removed
// from. Hidden records return early with their text unchanged; so does a shown text when no
// bad-words manager is set.
ChatMessage& ChatFilterManager::FilterMessage(ChatMessage& chatMessage) {
  if (chatMessage.isDeleted || chatMessage.messageType == MessageType::None || IsReportedByPlayer(chatMessage)) {
    chatMessage.messageType = MessageType::None;
    return chatMessage;
  }
  if (chatMessage.mainMessage && _badWordsFilterManager != nullptr)
    chatMessage.mainMessage = _badWordsFilterManager->FindBadWordAndReplaceWithStar(*chatMessage.mainMessage);
  return chatMessage;
}

// Copies the visible records to a new list and leaves the input unchanged; starring then runs on
// the copies alone.
std::vector<ChatMessage> ChatFilterManager::FilterChatMessages(std::vector<ChatMessage>& messages) {
  std::vector<ChatMessage> kept;
  kept.reserve(messages.size());
  for (const auto& message : messages) {
    if (message.messageType == MessageType::None || message.isDeleted || IsReportedByPlayer(message)) continue;
    kept.push_back(message);
  }
  FilterMessages(kept);
  return kept;
}

std::vector<ChatMessage>& ChatFilterManager::FilterMessages(std::vector<ChatMessage>& messages) {
  for (auto& message : messages) FilterMessage(message);
  return messages;
}

// Overwrites whatever the parsed content held in these fields, so later edits and expiry reports
// use the backend's own ids.
ChatMessage& ChatFilterManager::AddChatMassageLocalFields(ChatMessage& chatMessage,
                                                          const backend::ChannelMessage& message) {
  chatMessage.channelId = message.ChannelId;
  chatMessage.messageId = message.MessageId;
  chatMessage.senderId = message.SenderId;
  chatMessage.isSelfMessage = message.Username == _nakamaUtils->GetNakamaUserName();
  return chatMessage;
}

std::vector<ChatMessage>& ChatFilterManager::AddJoinRequestMessages(std::vector<ChatMessage>& messages) {
  const auto& team = _teamGeneralData->CurrentTeam();
  if (!team || !team->metaData) return messages;
  const auto& requests = team->metaData->joinRequests;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const std::int64_t t = requests[i].requestTime.unixSeconds;
    // The place is just after the last record older than the request. With times 10, 20, 30 and a
    // request at 25, it is index 2, between 20 and 30; a request at 20 goes before the record at
    // 20.
    std::size_t at = 0;
    for (std::size_t k = 0; k < messages.size(); ++k)
      if (messages[k].createdTime < t) at = k + 1;
    ChatMessage request;
    request.messageType = MessageType::JoinRequest;
    request.displayName = requests[i].user.displayName;
    request.mainMessage = "";
    request.reportedList = std::vector<std::string>{};
    request.createdTime = t;
    request.channelId = "joinRequest_channelId";
    // These ids are made up locally from the position in the request list, so a request can get
    // another number on a later read; joinRequestedUserId is what identifies the user.
    request.messageId = "joinRequest_messageId_" + std::to_string(i);
    request.senderId = "joinRequest_senderId_" + std::to_string(i);
    request.joinRequestedUserId = requests[i].user.userId;
    messages.insert(messages.begin() + static_cast<std::ptrdiff_t>(at), std::move(request));
  }
  return messages;
}

// Survivors are moved to a second list while the server calls run unawaited, so the page does not
// wait for them and their failures are ignored. The test is strict: with now at 1000, a date of
// 999 has expired and 1000 has not.
std::vector<ChatMessage>& ChatFilterManager::DeleteExpiredMessages(std::vector<ChatMessage>& messages) {
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  const auto ignoreExpiry = [](LifeRequestExpiredResponseDTO) {};
  const auto ignoreFailure = [](ErrorCode) {};
  std::vector<ChatMessage> kept;
  kept.reserve(messages.size());
  for (auto& message : messages) {
    const bool expired = message.expirationDate < now;
    switch (message.messageType) {
      case MessageType::SeasonPassReward:
      case MessageType::RewardPassReward:
        if (expired) {
          DeleteMessage(message);
          continue;
        }
        break;
      case MessageType::LifeDonateRequest:
        // An expired request already marked deleted is not reported again; it stays in this list
        // and FilterChatMessages drops it.
        if (!message.isDeleted && expired) {
          async::Forget(_lifeDonationNetwork->DonateRequestExpired(ChatMessage::Text(message.messageId),
                                                                   ChatMessage::Text(message.senderId), ignoreExpiry,
                                                                   ignoreFailure));
          continue;
        }
        break;
      default: break;
    }
    kept.push_back(std::move(message));
  }
  messages = std::move(kept);
  return messages;
}

void ChatFilterManager::DeleteMessage(ChatMessage& chatMessage) {
  // Marked before the edit is sent, because the record itself is the new content. Without a team
  // the mark stays local.
  chatMessage.isDeleted = true;
  const auto& team = _teamGeneralData->CurrentTeam();
  if (!team) return;
  async::Forget(_messageEditNetwork->EditChatMessage(
      [](ChatMessage) {}, [](ErrorCode) {}, ChatMessage::Text(chatMessage.messageId),
      ChatMessage::Text(chatMessage.channelId), team->id, ChatMessage::Text(chatMessage.senderId), chatMessage));
}

bool ChatFilterManager::IsReportedByPlayer(const ChatMessage& chatMessage) const {
  return ChatMessage::Contains(chatMessage.reportedList, _nakamaUtils->GetNakamaUserName());
}

}  // namespace tilvane::teams
