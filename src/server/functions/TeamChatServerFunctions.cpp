/*
 * Runs a team's chat along two paths. A member's own channel write goes to Check, the filter set
 * in Install, which either throws or returns a newly built record; its rate limit lives in
 * ChatState. The RPC handlers act for the server: under ChatMutex, most of them load a stored
 * message through TeamMessage, test it, alter its parsed content and hand it to Store.
 * RequestHeart and PostMemberMessage post new messages instead, built by the same Record function
 * as Check's. Handlers throw for a call without a user and answer their other refusals with a code
 * in the reply.
 */
#include "server/functions/TeamChatServerFunctions.h"

#include <unicode/unistr.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <optional>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/TeamServerFunctions.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using json::Json;

constexpr int kInvalidArgument = 3;
constexpr int kResourceExhausted = 8;

// Being noreturn, it lets Check and its readers use a value straight after the test that would
// have refused it.
[[noreturn]] void Refuse(const std::string& why) { throw backend::ApiResponseException(400, why, kInvalidArgument); }

// What the check remembers between writes: each member's recent writes. The gifts already posted are kept
// with the server's data (PostedGiftsCollection), so a restart does not let a pass's gift go out twice.
struct ChatState {
  // Guards `writes` and is also held across RememberGift, whose read and write must not interleave
  // with another call's.
  std::mutex mutex;
  // Times are appended as writes are accepted, so the oldest is at the front. They are held in
  // memory only, so the rate limit starts afresh with a new ChatState.
  std::map<std::string, std::deque<std::int64_t>> writes;  // user id -> times of recent writes
};

// Records the gift as posted; false when it was posted before.
bool RememberGift(EmbeddedBackend& backend, const std::string& userId, std::int64_t kind, std::int64_t expiry) {
  // The key joins all three parts: user "u1", kind 6 and deadline 5000 give "u1.6.5000". A gift of
  // the other kind or with another deadline is thus a new gift.
  const std::string key = userId + "." + std::to_string(kind) + "." + std::to_string(expiry);
  if (backend.ReadObjectAsServer(TeamChatServerFunctions::PostedGiftsCollection, key, "")) return false;
  backend.WriteObjectAsServer({TeamChatServerFunctions::PostedGiftsCollection, key, "",
                               json::Dump(Json{{"userId", userId}, {"messageType", kind}, {"expirationDate", expiry}}),
                               "", 0, 0, 0, 0});
  return true;
}

// Treats null like an absent key, which matters because Record writes null for fields it leaves
// unset. The pointer leads into `object` and is good only while that object lives unchanged.
const Json* Field(const Json& object, const char* key) {
  const Json* value = json::Find(object, key, true);
  return value == nullptr || value->is_null() ? nullptr : value;
}

// The strict reader for Check: a missing field gives an empty text, but a value of the wrong type
// refuses the write. The RPC handlers use the lenient Text instead.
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

// Counts UTF-16 units, not bytes or characters: "é" is 2 bytes but 1 unit, and an emoji beyond the
// basic plane is 4 bytes and 2 units.
int Utf16Units(const std::string& text) {
  const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  std::string back;
  unicode.toUTF8String(back);
  // ICU replaces malformed sequences with U+FFFD while decoding, so malformed input does not come
  // back as the same bytes.
  if (back != text) Refuse("text is not well-formed UTF-8");
  return unicode.length();
}

// A chat record as the server stores it: its 14 keys in order, the fields set by readers written fresh.
Json Record(std::int64_t kind, const backend::User& sender, const std::string& text, std::int64_t created,
            Json userNames, std::int64_t expiry) {
  Json out = Json::object();
  out["messageType"] = kind;
  out["displayName"] = sender.DisplayName;
  out["avatarUrl"] = sender.AvatarUrl;
  out["mainMessage"] = text;
  out["reportedList"] = Json::array();
  out["isDeleted"] = false;
  out["createdTime"] = created;
  // This and the next two ids stay null in storage; Answer fills them in on the copy it sends
  // back.
  out["channelId"] = nullptr;
  out["messageId"] = nullptr;
  out["senderId"] = nullptr;
  out["isSelfMessage"] = false;
  out["joinRequestedUserId"] = nullptr;
  out["userNames"] = std::move(userNames);
  out["expirationDate"] = expiry;
  return out;
}

// Nothing of the client's JSON is passed on as it stands. The fields are read and tested one by
// one, and the result is a new Record with the name and avatar taken from the sender's account, so
// extra or forged keys drop out.
std::string Check(EmbeddedBackend& backend, ChatState& state, const EmbeddedBackend::ChannelWrite& write) {
  // Tested before parsing, so an oversized text costs no parse.
  if (write.Content.size() > TeamChatServerFunctions::MaxContentBytes) Refuse("message content is too long");
  const auto parsed = json::Parse(write.Content);
  if (!parsed || !parsed->is_object()) Refuse("message content must be a JSON object");
  const Json& in = *parsed;
  const std::int64_t kind = WholeOf(in, "messageType");
  // Kind 1 is plain text; 6 and 8 are gifts, which need a deadline and their sender's name. Kind
  // 7, the heart request, is made by RequestHeart.
  if (kind != 1 && kind != 6 && kind != 8) Refuse("this kind of message is written by the server only");
  const std::string text = TextOf(in, "mainMessage");
  if (Utf16Units(text) > TeamChatServerFunctions::MaxTextUnits) Refuse("message text is too long");
  const std::int64_t created = WholeOf(in, "createdTime");
  const std::int64_t expiry = WholeOf(in, "expirationDate");
  const bool gift = kind != 1;
  if (gift) {
    const Json* names = Field(in, "userNames");
    // The order matters: the list must be known to hold exactly one entry before entry 0 is read,
    // and that entry must be a string before its text is.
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
    // Creates an empty queue on a user's first write. The loop below then drops times that have
    // left the window: were it 10 seconds, a write at 100 would still count at 109 and be gone at
    // 110.
    auto& recent = state.writes[write.UserId];
    while (!recent.empty() && recent.front() <= now - TeamChatServerFunctions::WriteWindowSeconds) recent.pop_front();
    if (static_cast<int>(recent.size()) >= TeamChatServerFunctions::MaxWrites)
      throw backend::ApiResponseException(429, "too many messages; wait a little", kResourceExhausted);
    // Comes after the rate test, so a gift turned away for too many messages is not marked as
    // posted and can be sent later. A refused write throws before push_back and does not count
    // towards the limit.
    if (gift && !RememberGift(backend, write.UserId, kind, expiry)) Refuse("this gift has been posted already");
    recent.push_back(now);
  }

  const backend::User sender = backend.ReadUserAsServer(write.UserId);
  // A gift loses any text the client sent and lists its sender as the first name; a plain message
  // gets null names and a deadline of 0.
  return json::Dump(Record(kind, sender, gift ? std::string() : text, created,
                           gift ? Json::array({write.Username}) : Json(nullptr), gift ? expiry : 0));
}


using Context = EmbeddedBackend::RpcContext;
using Chat = TeamChatServerFunctions;

std::string Success(Json reply = Json::object()) {
  reply["success"] = true;
  reply["code"] = "";
  return json::Dump(reply);
}
std::string Failure(const char* code) { return json::Dump(Json{{"success", false}, {"code", code}}); }

// One read-change-write of chat messages and team records at a time.
std::mutex& ChatMutex() {
  static std::mutex mutex;
  return mutex;
}

void RequireUser(const Context& context, const char* rpc) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, std::string(rpc) + " acts for a session's user", kInvalidArgument);
}

// An empty payload is an empty object, not an error. DonateHeart therefore answers it with "4", no
// such message, and not with "1".
std::optional<Json> Payload(const std::string& payload) {
  auto parsed = json::Parse(payload.empty() ? "{}" : payload);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return std::move(*parsed);
}

std::string Text(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

// Missing or mistyped numbers read as 0, so a stored message without an expirationDate counts as
// long expired.
std::int64_t Whole(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  return value != nullptr && value->is_number_integer() ? value->get<std::int64_t>() : 0;
}

bool Flag(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  return value != nullptr && value->is_boolean() && value->get<bool>();
}

// Entries that are not strings are dropped, and null or a missing list gives an empty array, so
// callers can append to the result directly.
Json Names(const Json& object, const char* key) {
  const Json* value = Field(object, key);
  Json names = Json::array();
  if (value != nullptr && value->is_array())
    for (const Json& name : *value)
      if (name.is_string()) names.push_back(name);
  return names;
}

bool Holds(const Json& names, const std::string& name) {
  for (const Json& entry : names)
    if (entry == name) return true;
  return false;
}

// A message of the caller's team channel, its content read.
struct StoredMessage {
  std::string channelId;
  backend::ChannelMessage message;
  // A parsed copy: changes to it reach the backend only through Store, and message.Content keeps
  // the old text.
  Json content;
};

// The caller's team channel's message `messageId`; nothing when the caller has no team, the channel is not
// the team's (when named) or holds no such message.
std::optional<StoredMessage> TeamMessage(const Context& context, const std::string& messageId,
                                         const std::string& namedChannel = {}) {
  const auto teamId = TeamServerFunctions::TeamIdOf(context.Backend, context.UserId);
  if (!teamId || messageId.empty()) return std::nullopt;
  // The channel is worked out from the caller's own team; a channel named in the request is only
  // compared with it, never used for the lookup.
  const std::string channelId = EmbeddedBackend::GroupChannelId(*teamId);
  if (!namedChannel.empty() && namedChannel != channelId) return std::nullopt;
  auto message = context.Backend.ReadChannelMessageAsServer(channelId, messageId);
  if (!message) return std::nullopt;
  auto content = json::Parse(message->Content);
  if (!content || !content->is_object()) return std::nullopt;
  return StoredMessage{channelId, std::move(*message), std::move(*content)};
}

void Store(const Context& context, const StoredMessage& stored) {
  context.Backend.UpdateChannelMessageAsServer(stored.channelId, stored.message.MessageId, json::Dump(stored.content));
}

// The stored message as the replies carry it: its content with the envelope's ids.
Json Answer(const StoredMessage& stored) {
  // Works on a copy, so the ids added here are not written back if the message is stored again.
  Json content = stored.content;
  content["channelId"] = stored.channelId;
  content["messageId"] = stored.message.MessageId;
  content["senderId"] = stored.message.SenderId;
  return Json{{"message", {{"content", content}}}};
}

// The player's private team record; an empty one when there is none yet.
Json TeamRecordOf(EmbeddedBackend& backend, const std::string& userId) {
  if (const auto object = backend.ReadObjectAsServer("team", "general_data", userId))
    if (auto value = json::Parse(object->Value); value && value->is_object()) return std::move(*value);
  // Also used when the stored value cannot be parsed. A lastRequestTime of 0 lets a player's first
  // heart request through.
  return Json{{"lastRequestTime", 0}, {"donatedLives", Json::array()}, {"reportedTeams", Json::array()}};
}

// Replaces the whole record, so callers start from TeamRecordOf and change single keys to keep the
// others.
void WriteTeamRecord(EmbeddedBackend& backend, const std::string& userId, const Json& record) {
  backend::StorageObject object;
  object.Collection = "team";
  object.Key = "general_data";
  object.UserId = userId;
  object.Value = json::Dump(record);
  object.PermissionRead = 1;
  object.PermissionWrite = 1;
  backend.WriteObjectAsServer(object);
}

std::string RequestHeart(const Context& context, const std::string&) {
  RequireUser(context, Chat::RequestHeartRpc);
  std::lock_guard lock(ChatMutex());
  const auto teamId = TeamServerFunctions::TeamIdOf(context.Backend, context.UserId);
  if (!teamId) return Failure("4");
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  Json record = TeamRecordOf(context.Backend, context.UserId);
  // Were the interval 100 seconds, a request made at 1000 would block another at 1099 and allow it
  // at 1100.
  if (now < Whole(record, "lastRequestTime") + Chat::LifeRequestIntervalSeconds) return Failure("5");
  const backend::User requester = context.Backend.ReadUserAsServer(context.UserId);
  // The deadline is the same moment at which the player may ask again, so the old request closes
  // as a new one becomes possible. The names start empty and collect the donors.
  const Json request = Record(7, requester, "", now, Json::array(), now + Chat::LifeRequestIntervalSeconds);
  context.Backend.WriteChannelMessageAsServer(EmbeddedBackend::GroupChannelId(*teamId), context.UserId,
                                              json::Dump(request));
  record["lastRequestTime"] = now;
  WriteTeamRecord(context.Backend, context.UserId, record);
  return Success();
}

// Runs all its tests before the first write, then updates three places: the message's donor list,
// the requester's private record and the team's heart count. The order of the tests decides which
// code is given when several apply; a second donation to a closed request, for example, gets "6"
// and not "7".
std::string DonateHeart(const Context& context, const std::string& payload) {
  RequireUser(context, Chat::DonateHeartRpc);
  const auto request = Payload(payload);
  if (!request) return Failure("1");
  std::lock_guard lock(ChatMutex());
  auto stored = TeamMessage(context, Text(*request, "messageId"));
  if (!stored) return Failure("4");
  Json& content = stored->content;
  const std::string requesterId = stored->message.SenderId;
  if (Whole(content, "messageType") != 7 || requesterId == context.UserId) return Failure("5");
  // TeamMessage has already shown that the caller has a team, so a requester with no team at all
  // compares as different too.
  if (TeamServerFunctions::TeamIdOf(context.Backend, requesterId) !=
      TeamServerFunctions::TeamIdOf(context.Backend, context.UserId))
    return Failure("4");  // the requester has left the team
  Json donors = Names(content, "userNames");
  if (Holds(donors, context.Username)) return Failure("6");
  if (Flag(content, "isDeleted") || Whole(content, "expirationDate") <= core::Clock::Current().UnixSeconds())
    return Failure("7");
  if (static_cast<int>(donors.size()) >= Chat::MaxLifeDonationCount) return Failure("8");

  donors.push_back(context.Username);
  content["userNames"] = donors;
  Store(context, *stored);
  const backend::User donor = context.Backend.ReadUserAsServer(context.UserId);
  Json record = TeamRecordOf(context.Backend, requesterId);
  if (!record.contains("donatedLives") || !record["donatedLives"].is_array()) record["donatedLives"] = Json::array();
  // Goes into the requester's record, not the donor's, as one new entry for each donation.
  record["donatedLives"].push_back({{"donatedCount", 1}, {"donators", Json::array({{{"avatarUrl", donor.AvatarUrl}}})}});
  WriteTeamRecord(context.Backend, requesterId, record);
  if (const auto team = context.Backend.ReadGroupAsServer(stored->message.GroupId)) {
    auto metadata = json::Parse(team->Metadata.empty() ? "{}" : team->Metadata);
    Json teamData = metadata && metadata->is_object() ? std::move(*metadata) : Json::object();
    // A reference into teamData, so the increment below is part of the text that gets saved. A
    // missing or unusable list becomes [0] and ends as [1]; [4, 2] becomes [5, 2].
    Json& hearts = teamData["weeklyHearts"];
    if (!hearts.is_array() || hearts.empty() || !hearts[0].is_number_integer()) hearts = Json::array({0});
    hearts[0] = hearts[0].get<std::int64_t>() + 1;
    context.Backend.SetGroupMetadataAsServer(team->Id, json::Dump(teamData));
  }
  return Success(Answer(*stored));
}

std::string ExpireHeartRequest(const Context& context, const std::string& payload) {
  RequireUser(context, Chat::ExpireHeartRequestRpc);
  const auto request = Payload(payload);
  if (!request) return Failure("1");
  std::lock_guard lock(ChatMutex());
  auto stored = TeamMessage(context, Text(*request, "messageId"));
  if (!stored) return Failure("4");
  // The counterpart of DonateHeart's deadline test: a request can be closed from the very second
  // donations stop. Any member of the team may do this, and closing it twice succeeds again.
  if (Whole(stored->content, "messageType") != 7 ||
      Whole(stored->content, "expirationDate") > core::Clock::Current().UnixSeconds())
    return Failure("5");
  stored->content["isDeleted"] = true;
  Store(context, *stored);
  return Success({{"messageId", stored->message.MessageId}});
}

std::string EditChat(const Context& context, const std::string& payload) {
  RequireUser(context, Chat::EditChatRpc);
  const auto request = Payload(payload);
  // Points into `request`, which has to outlive every use of `edited`.
  const Json* edited = request ? Field(*request, "content") : nullptr;
  if (edited == nullptr || !edited->is_object()) return Failure("1");
  std::lock_guard lock(ChatMutex());
  auto stored = TeamMessage(context, Text(*request, "messageId"), Text(*request, "channelId"));
  if (!stored) return Failure("4");
  Json& content = stored->content;
  const std::int64_t kind = Whole(content, "messageType");
  if (kind != 6 && kind != 8) return Failure("5");
  // The client's content is never stored. Only its isDeleted and userNames are read, to tell which
  // change is meant, and that change is then made on the stored content.
  if (Flag(*edited, "isDeleted")) {
    // Removing: only a gift that has run out.
    if (Whole(content, "expirationDate") > core::Clock::Current().UnixSeconds()) return Failure("5");
    content["isDeleted"] = true;
  } else {
    // Collecting: the stored collectors and the caller, once, on a gift of someone else.
    Json names = Names(content, "userNames");
    // The client must send exactly the list that results. If the store holds ["a"], caller "b" has
    // to send ["a", "b"]; if "c" collected in the meantime, that list no longer matches and gets
    // "5", so "c" is not overwritten.
    Json expected = names;
    expected.push_back(context.Username);
    if (stored->message.SenderId == context.UserId || Holds(names, context.Username) || Flag(content, "isDeleted") ||
        Names(*edited, "userNames") != expected)
      return Failure("5");
    content["userNames"] = expected;
  }
  Store(context, *stored);
  return Success(Answer(*stored));
}

std::string ReportChat(const Context& context, const std::string& payload) {
  RequireUser(context, Chat::ReportChatRpc);
  const auto request = Payload(payload);
  if (!request) return Failure("1");
  std::lock_guard lock(ChatMutex());
  // TeamMessage gives nothing for a caller without a team as well as for an unknown message;
  // asking here first keeps "4" apart from "5".
  if (!TeamServerFunctions::TeamIdOf(context.Backend, context.UserId)) return Failure("4");
  auto stored = TeamMessage(context, Text(*request, "messageId"), Text(*request, "channelId"));
  if (!stored) return Failure("5");
  if (Flag(stored->content, "isDeleted")) return Failure("6");
  Json reporters = Names(stored->content, "reportedList");
  if (Holds(reporters, context.Username)) return Failure("7");
  // Reporting only adds the name to the list; the message itself stays visible as far as isDeleted
  // is concerned.
  reporters.push_back(context.Username);
  stored->content["reportedList"] = reporters;
  Store(context, *stored);
  return Success();
}

}  // namespace

// Posts a server-made message in a member's name, with no text, names or deadline. The kind is
// taken as given, so the caller has to pass one that readers of the chat understand.
void TeamChatServerFunctions::PostMemberMessage(EmbeddedBackend& backend, const std::string& teamId,
                                                const std::string& userId, int kind) {
  const backend::User member = backend.ReadUserAsServer(userId);
  const Json post = Record(kind, member, "", core::Clock::Current().UnixSeconds(), Json(nullptr), 0);
  backend.WriteChannelMessageAsServer(EmbeddedBackend::GroupChannelId(teamId), userId, json::Dump(post));
}

void TeamChatServerFunctions::Install(EmbeddedBackend& backend) {
  // The filter's copy of this pointer keeps the state alive after Install returns. The backend is
  // captured by reference and so must outlive the filter.
  auto state = std::make_shared<ChatState>();
  backend.SetChannelWriteFilter("3.", [&backend, state](const EmbeddedBackend::ChannelWrite& write) {
    return Check(backend, *state, write);
  });
  backend.RegisterRpc(RequestHeartRpc, RequestHeart);
  backend.RegisterRpc(DonateHeartRpc, DonateHeart);
  backend.RegisterRpc(ExpireHeartRequestRpc, ExpireHeartRequest);
  backend.RegisterRpc(EditChatRpc, EditChat);
  backend.RegisterRpc(ReportChatRpc, ReportChat);
}

}  // namespace tilvane::server
