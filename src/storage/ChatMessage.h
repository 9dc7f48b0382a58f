// One team chat message. A value record: copies are independent, and two messages are equal when every
// field is equal (the cache of special messages removes a message by this equality).
//
// Texts and lists may be absent, which is not the same as empty: the message content writes an absent one
// as null, and a gift message carries "" in its four ids where a typed message carries none. Text() and
// List() read either as empty.
#pragma once
#include <cstdint>
#include <optional>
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
  using OptionalText = std::optional<std::string>;
  using OptionalList = std::optional<std::vector<std::string>>;

  MessageType messageType = MessageType::None;
  OptionalText displayName;
  OptionalText avatarUrl;
  OptionalText mainMessage;
  OptionalList reportedList;  // user names of the members who reported it
  bool isDeleted = false;
  std::int64_t createdTime = 0;  // Unix seconds
  OptionalText channelId;
  OptionalText messageId;
  OptionalText senderId;
  bool isSelfMessage = false;
  OptionalText joinRequestedUserId;
  OptionalList userNames;
  std::int64_t expirationDate = 0;  // Unix seconds; 0 for kinds that do not expire

  bool operator==(const ChatMessage&) const = default;

  // The text, or "" when absent.
  static const std::string& Text(const OptionalText& value) {
    static const std::string empty;
    return value ? *value : empty;
  }
  // The list, or an empty one when absent.
  static const std::vector<std::string>& List(const OptionalList& value) {
    static const std::vector<std::string> empty;
    return value ? *value : empty;
  }
  static bool Contains(const OptionalList& list, const std::string& name) {
    if (!list) return false;
    for (const auto& entry : *list)
      if (entry == name) return true;
    return false;
  }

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
