// Turns the backend's chat messages into chat records and decides what the chat shows (map scene).
//
// A history page is read newest first; the first page is turned around so that it reads oldest first, later
// pages stay newest first. Content that is not a chat record is logged with its message id and left out. Each
// record takes its channel, message and sender ids from the backend message, and is the player's own when the
// sender's user name is the player's. The team's pending join requests are placed among the records by time;
// expired gifts are marked deleted on the server (again on every read), expired life requests not yet
// deleted are reported to the server, and both leave the page. Deleted records, and those the player
// reported, are dropped; the rest have bad words starred in their text.
//
// A live message gets the same parsing, ids and filtering, but no join requests and no expiry handling; a
// record that must not be shown comes back with kind None.
#pragma once
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "storage/ChatMessage.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class BadWordsFilterManager;
class IChatHistoryNetwork;
class LifeDonationNetwork;
class MessageEditNetwork;
class NakamaUtils;
class TeamGeneralData;

class ChatFilterManager {
 public:
  void Inject(di::Injector& in);

  // Never fails for a backend error: an unreadable page is an empty list.
  async::Task<std::vector<ChatMessage>> GetChatHistory(bool resetSteps);
  ChatMessage FilterMessage(const backend::ChannelMessage& message);
  ChatMessage& FilterMessage(ChatMessage& chatMessage);
  std::vector<ChatMessage> FilterChatMessages(std::vector<ChatMessage>& messages);
  std::vector<ChatMessage>& FilterMessages(std::vector<ChatMessage>& messages);
  ChatMessage& AddChatMassageLocalFields(ChatMessage& chatMessage, const backend::ChannelMessage& message);
  std::vector<ChatMessage>& AddJoinRequestMessages(std::vector<ChatMessage>& messages);
  std::vector<ChatMessage>& DeleteExpiredMessages(std::vector<ChatMessage>& messages);
  void DeleteMessage(ChatMessage& chatMessage);

 private:
  bool IsReportedByPlayer(const ChatMessage& chatMessage) const;

  IChatHistoryNetwork* _chatHistoryNetwork = nullptr;
  const NakamaUtils* _nakamaUtils = nullptr;
  const TeamGeneralData* _teamGeneralData = nullptr;
  MessageEditNetwork* _messageEditNetwork = nullptr;
  LifeDonationNetwork* _lifeDonationNetwork = nullptr;
  const BadWordsFilterManager* _badWordsFilterManager = nullptr;
};

}  // namespace tilvane::teams
