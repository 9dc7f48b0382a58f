/*
 * Converts a direct message's payload to JSON text and back, refusing members of the wrong type
 * when reading.
 */
#include "social/DirectChatMessageContent.h"

#include <limits>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::social {

std::string DirectChatMessageContent::ToJson() const {
  json::Json object = json::Json::object();
  object["type"] = static_cast<std::int32_t>(type);
  object["content"] = content.value_or("");
  return json::Dump(object);
}

std::optional<DirectChatMessageContent> DirectChatMessageContent::FromJson(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::optional<json::Json> parsed = json::Parse(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  DirectChatMessageContent message;
  // A missing "type" leaves the kind None instead of refusing the message.
  if (const json::Json* type = json::Find(*parsed, "type")) {
    if (!type->is_number_integer()) return std::nullopt;
    const auto value = type->get<std::int64_t>();
    // Without this check the cast would narrow: 4294967298 is 2^32 + 2 and would come out as 2,
    // GroupInvitation.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
      return std::nullopt;
    message.type = static_cast<DirectMessageType>(value);
  }
  // A missing or null "content" leaves the field absent.
  if (const json::Json* content = json::Find(*parsed, "content"); content && !content->is_null()) {
    if (!content->is_string()) return std::nullopt;
    message.content = content->get<std::string>();
  }
  return message;
}

}  // namespace tilvane::social
