// One team chat message. A value record: copies are independent, and two messages are equal when every
// field is equal (the cache of special messages removes a message by this equality).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tilvane::teams {

// The kinds of chat message. The numbers travel in the message content and in saved data.
enum class MessageType {
  None = 0,  // a record to drop (deleted, reported, or content that is not a chat message)
  Normal = 1,
  JoinRequest = 2,
  Joined = 3,
  Left = 4,
  Kick = 5,
  SeasonPassReward = 6,
  LifeDonateRequest = 7,
  RewardPassReward = 8,
};

struct ChatMessage {
  MessageType messageType = MessageType::None;
  std::string displayName;
  std::string avatarUrl;
  std::string mainMessage;
  std::vector<std::string> reportedList;  // user names of the members who reported it
  bool isDeleted = false;
  std::int64_t createdTime = 0;  // Unix seconds
  std::string channelId;
  std::string messageId;
  std::string senderId;
  bool isSelfMessage = false;
  std::string joinRequestedUserId;
  std::vector<std::string> userNames;
  std::int64_t expirationDate = 0;  // Unix seconds; 0 for kinds that do not expire

  bool operator==(const ChatMessage&) const = default;

  template <class Self, class Visitor>
  static void Fields(Self& self, Visitor&& field) {
    field("messageType", self.messageType);
    field("displayName", self.displayName);
    field("avatarUrl", self.avatarUrl);
    field("mainMessage", self.mainMessage);
    field("reportedList", self.reportedList);
    field("isDeleted", self.isDeleted);
    field("createdTime", self.createdTime);
    field("channelId", self.channelId);
    field("messageId", self.messageId);
    field("senderId", self.senderId);
    field("isSelfMessage", self.isSelfMessage);
    field("joinRequestedUserId", self.joinRequestedUserId);
    field("userNames", self.userNames);
    field("expirationDate", self.expirationDate);
  }
};

}  // namespace tilvane::teams
