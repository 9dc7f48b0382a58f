// The payload of a direct message between two players: its kind and a kind-dependent text, written as the
// JSON object {"type": n, "content": text}, in that order and with nothing else.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvane::social {

// The kinds of direct message; 3 is not used.
enum class DirectMessageType : std::int32_t {
  None = 0,
  ReferralCodeUsed = 1,
  GroupInvitation = 2,
  RejectInvitation = 4,
  SendHeart = 5,
  HeartClaimed = 6,
  HeartRequest = 7,
};

struct DirectChatMessageContent {
  DirectMessageType type = DirectMessageType::None;
  std::optional<std::string> content;

  // The message text; an absent content is written as "".
  std::string ToJson() const;
  // The payload of a message text. Empty text, text that is not a JSON object, a "type" that is not a
  // 32-bit whole number or a "content" that is not text give nothing; a "type" outside the kinds is kept
  // as it is (every reader ignores it).
  static std::optional<DirectChatMessageContent> FromJson(std::string_view text);
};

}  // namespace tilvane::social
