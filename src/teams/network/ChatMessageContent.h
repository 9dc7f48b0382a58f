// A team chat message as the JSON content of a backend channel message, and as the nested record of the
// replies that carry one.
//
// Writing: one object with the fourteen field names in declared order, every field present: the kind as its
// number, booleans and times as JSON values, an absent text or list as null.
// Reading (outside input): keys match in any letter case, unknown keys are ignored, missing or null keys keep
// the defaults (absent, false, 0, kind None). Text that is not a JSON object, or a value of the wrong kind,
// gives no record and says why in `problem`.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"
#include "storage/ChatMessage.h"

namespace tilvane::teams {

inline constexpr std::size_t MaxChatContentBytes = 64 * 1024;

json::Json ChatMessageToJson(const ChatMessage& message);
std::string ToChatContent(const ChatMessage& message);

std::optional<ChatMessage> ChatMessageFromJson(const json::Json& node, std::string* problem = nullptr);
std::optional<ChatMessage> FromChatContent(std::string_view text, std::string* problem = nullptr);

}  // namespace tilvane::teams
