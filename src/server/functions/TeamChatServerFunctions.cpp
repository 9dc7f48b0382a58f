#include "server/functions/TeamChatServerFunctions.h"

#include <unicode/unistr.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using json::Json;

constexpr int kInvalidArgument = 3;
constexpr int kResourceExhausted = 8;

[[noreturn]] void Refuse(const std::string& why) { throw backend::ApiResponseException(400, why, kInvalidArgument); }

// What the check remembers between writes: each member's recent writes and the gifts already posted.
struct ChatState {
  std::mutex mutex;
  std::map<std::string, std::deque<std::int64_t>> writes;              // user id -> times of recent writes
  std::set<std::tuple<std::string, int, std::int64_t>> postedGifts;  // user id, kind, deadline
};

const Json* Field(const Json& object, const char* key) {
  const Json* value = json::Find(object, key, true);
  return value == nullptr || value->is_null() ? nullptr : value;
}

std::string TextOf(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  if (value == nullptr) return {};
  if (!value->is_string()) Refuse(std::string(key) + " must be a text");
  return value->get<std::string>();
}

std::int64_t WholeOf(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  if (value == nullptr) return 0;
  if (!value->is_number_integer()) Refuse(std::string(key) + " must be a whole number");
  return value->get<std::int64_t>();
}

int Utf16Units(const std::string& text) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  std::string back;
  unicode.toUTF8String(back);
  if (back != text) Refuse("text is not well-formed UTF-8");
  return unicode.length();
}

std::string Check(EmbeddedBackend& backend, ChatState& state, const EmbeddedBackend::ChannelWrite& write) {
  if (write.Content.size() > TeamChatServerFunctions::MaxContentBytes) Refuse("message content is too long");
  const auto parsed = json::Parse(write.Content);
  if (!parsed || !parsed->is_object()) Refuse("message content must be a JSON object");
  const Json& in = *parsed;
  const std::int64_t kind = WholeOf(in, "messageType");
  if (kind != 1 && kind != 6 && kind != 8) Refuse("this kind of message is written by the server only");
  const std::string text = TextOf(in, "mainMessage");
  if (Utf16Units(text) > TeamChatServerFunctions::MaxTextUnits) Refuse("message text is too long");
  const std::int64_t created = WholeOf(in, "createdTime");
  const std::int64_t expiry = WholeOf(in, "expirationDate");
  const bool gift = kind != 1;
  if (gift) {
    const Json* names = Field(in, "userNames");
    if (names == nullptr || !names->is_array() || names->size() != 1 || !(*names)[0].is_string() ||
        (*names)[0].get<std::string>() != write.Username)
      Refuse("a gift names only its sender");
    if (expiry <= 0) Refuse("a gift needs its pass deadline");
  } else if (text.empty()) {
    Refuse("a message needs its text");
  }

  const std::int64_t now = core::Clock::Current().UnixSeconds();
  {
    std::lock_guard lock(state.mutex);
    auto& recent = state.writes[write.UserId];
    while (!recent.empty() && recent.front() <= now - TeamChatServerFunctions::WriteWindowSeconds) recent.pop_front();
    if (static_cast<int>(recent.size()) >= TeamChatServerFunctions::MaxWrites)
      throw backend::ApiResponseException(429, "too many messages; wait a little", kResourceExhausted);
    if (gift && !state.postedGifts.emplace(write.UserId, static_cast<int>(kind), expiry).second)
      Refuse("this gift has been posted already");
    recent.push_back(now);
  }

  const backend::User sender = backend.ReadUserAsServer(write.UserId);
  Json out = Json::object();
  out["messageType"] = kind;
  out["displayName"] = sender.DisplayName;
  out["avatarUrl"] = sender.AvatarUrl;
  out["mainMessage"] = gift ? std::string() : text;
  out["reportedList"] = Json::array();
  out["isDeleted"] = false;
  out["createdTime"] = created;
  out["channelId"] = nullptr;
  out["messageId"] = nullptr;
  out["senderId"] = nullptr;
  out["isSelfMessage"] = false;
  out["joinRequestedUserId"] = nullptr;
  out["userNames"] = gift ? Json::array({write.Username}) : Json(nullptr);
  out["expirationDate"] = gift ? expiry : 0;
  return json::Dump(out);
}

}  // namespace

void TeamChatServerFunctions::Install(EmbeddedBackend& backend) {
  auto state = std::make_shared<ChatState>();
  backend.SetChannelWriteFilter("3.", [&backend, state](const EmbeddedBackend::ChannelWrite& write) {
    return Check(backend, *state, write);
  });
}

}  // namespace tilvane::server
