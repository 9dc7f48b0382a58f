/*
 * Converts a chat record to JSON text and back, with `ChatMessage::Fields` as the one list of
 * names for both directions. It hands each field to a lambda, and overload resolution on the
 * field's type picks the `WriteValue` or `ReadValue`, so a field of a new type needs an overload
 * of each. Reading from text goes through a size check, the parser and then the object reader; on
 * success `problem` is left untouched.
 */
#include "teams/network/ChatMessageContent.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::teams {
namespace {

using json::Json;

// Carries the reason out of a reader and through the field visitor to the catch in
// ChatMessageFromJson, which copies it into `problem`.
struct ContentProblem : std::runtime_error {
  using std::runtime_error::runtime_error;
};

Json WriteValue(const ChatMessage::OptionalText& value) { return value ? Json(*value) : Json(nullptr); }
Json WriteValue(const ChatMessage::OptionalList& value) {
  if (!value) return Json(nullptr);
  // Starting from an array keeps a present but empty list as [], distinct from the null of an
  // absent one.
  Json list = Json::array();
  for (const auto& entry : *value) list.push_back(entry);
  return list;
}
Json WriteValue(MessageType value) { return Json(static_cast<std::int64_t>(value)); }
Json WriteValue(bool value) { return Json(value); }
Json WriteValue(std::int64_t value) { return Json(value); }

std::int64_t ReadWhole(const Json& node, const char* name, std::int64_t min, std::int64_t max) {
  std::int64_t v = 0;
  if (node.is_number_unsigned()) {
    const auto u = node.get<std::uint64_t>();
    // Compared while still unsigned: 9223372036854775808 would turn negative in the cast and could
    // pass as a small number.
    if (u > static_cast<std::uint64_t>(max)) throw ContentProblem(std::string(name) + ": number out of range");
    v = static_cast<std::int64_t>(u);
  } else if (node.is_number_integer()) {
    v = node.get<std::int64_t>();
  } else {
    throw ContentProblem(std::string(name) + ": expected a whole number");
  }
  if (v < min || v > max) throw ContentProblem(std::string(name) + ": number out of range");
  return v;
}

void ReadValue(const Json& node, const char* name, ChatMessage::OptionalText& value) {
  if (!node.is_string()) throw ContentProblem(std::string(name) + ": expected a text");
  value = node.get<std::string>();
}
// One entry that is not a text, null included, refuses the whole list; `value` is assigned only
// after every entry has passed.
void ReadValue(const Json& node, const char* name, ChatMessage::OptionalList& value) {
  if (!node.is_array()) throw ContentProblem(std::string(name) + ": expected a list");
  std::vector<std::string> list;
  list.reserve(node.size());
  for (const auto& entry : node) {
    if (!entry.is_string()) throw ContentProblem(std::string(name) + ": expected a list of texts");
    list.push_back(entry.get<std::string>());
  }
  value = std::move(list);
}
// Only the 32-bit range is checked, not membership in the enumeration, so callers can receive a
// kind that has no name.
void ReadValue(const Json& node, const char* name, MessageType& value) {
  value = static_cast<MessageType>(ReadWhole(node, name, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()));
}
void ReadValue(const Json& node, const char* name, bool& value) {
  if (!node.is_boolean()) throw ContentProblem(std::string(name) + ": expected true or false");
  value = node.get<bool>();
}
void ReadValue(const Json& node, const char* name, std::int64_t& value) {
  value = ReadWhole(node, name, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace

Json ChatMessageToJson(const ChatMessage& message) {
  Json object = Json::object();
  ChatMessage::Fields(message, [&object](const char* name, const auto& field) { object[name] = WriteValue(field); });
  return object;
}

std::string ToChatContent(const ChatMessage& message) { return json::Dump(ChatMessageToJson(message)); }

std::optional<ChatMessage> ChatMessageFromJson(const Json& node, std::string* problem) {
  if (!node.is_object()) {
    if (problem) *problem = "not a JSON object";
    return std::nullopt;
  }
  ChatMessage message;
  try {
    ChatMessage::Fields(message, [&node](const char* name, auto& field) {
      const Json* value = json::Find(node, name, true);
      // Null has to stop here, since each `ReadValue` would throw on it; the return skips this
      // field only.
      if (value == nullptr || value->is_null()) return;
      ReadValue(*value, name, field);
    });
  } catch (const ContentProblem& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
  return message;
}

std::optional<ChatMessage> FromChatContent(std::string_view text, std::string* problem) {
  // Checked before parsing, so oversized text costs no parse; exactly 65536 bytes still pass.
  // Records given straight to ChatMessageFromJson skip this limit.
  if (text.size() > MaxChatContentBytes) {
    if (problem) *problem = "longer than " + std::to_string(MaxChatContentBytes) + " bytes";
    return std::nullopt;
  }
  std::string error;
  const auto parsed = json::Parse(text, &error);
  if (!parsed) {
    if (problem) *problem = "not JSON (" + error + ")";
    return std::nullopt;
  }
  return ChatMessageFromJson(*parsed, problem);
}

}  // namespace tilvane::teams
