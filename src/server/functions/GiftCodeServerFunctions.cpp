/*
 * Answers a player's claim of a gift code and checks the table such codes come from. Install
 * registers Claim with the backend. Claim reads the code table afresh on each call, finds the
 * typed code and weighs it against two stored objects under one hashed key: one for this user,
 * marking that they have claimed, and one under the empty user id, holding the total. A pass
 * writes both and returns the rewards; a refusal is returned before either write. CheckCodeTable
 * works on a document alone, without a backend, and throws at the first broken rule.
 */
#include "server/functions/GiftCodeServerFunctions.h"

#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Hash.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using backend::EmbeddedBackend;
using Context = EmbeddedBackend::RpcContext;

// Given for a payload that is not an object with a text "giftCode"; a text of impossible length
// gets kWrongCode instead.
constexpr const char* kInvalidPayload = "1";
constexpr const char* kWrongCode = "10";
constexpr const char* kExpired = "20";
constexpr const char* kUseLimitReached = "30";
constexpr const char* kAlreadyUsed = "40";

std::string Failure(const char* code) { return json::Dump(json::Json{{"success", false}, {"code", code}}); }

// A whole number >= 0 (absent: 0); none for any other value.
std::optional<std::int64_t> Count(const json::Json& entry, const char* field) {
  const auto found = entry.find(field);
  // Null counts as absent, so both give 0. A 5 gives 5, while -1, 2.5 and the text "5" give none.
  if (found == entry.end() || found->is_null()) return 0;
  if (!found->is_number_integer() && !found->is_number_unsigned()) return std::nullopt;
  const std::int64_t value = found->get<std::int64_t>();
  if (value < 0) return std::nullopt;
  return value;
}

// Reads the total kept under the empty user id; a missing or unreadable total counts as 0. Claim
// calls this with its lock held, so the number stays current until the new total is written.
std::int64_t UseCount(const Context& context, const std::string& key) {
  const auto stored = context.Backend.ReadObjectAsServer(GiftCodeServerFunctions::UsesCollection, key, "");
  const auto value = stored ? json::Parse(stored->Value) : std::nullopt;
  if (!value || !value->is_object()) return 0;
  return Count(*value, "count").value_or(0);
}

std::string Claim(const Context& context, const std::string& payload) {
  if (context.UserId.empty())
    throw backend::ApiResponseException(400, "claim gift code acts for a session's user", 3);
  const auto request = json::Parse(payload.empty() ? "{}" : payload);
  if (!request || !request->is_object()) return Failure(kInvalidPayload);
  const auto member = request->find("giftCode");
  if (member == request->end() || !member->is_string()) return Failure(kInvalidPayload);
  const std::string code = member->get<std::string>();
  // The length is in bytes, the same measure CheckCodeTable applies. Such a text is answered like
  // an unknown code, before the lock is taken or the backend is read.
  if (code.empty() || code.size() > GiftCodeServerFunctions::MaxCodeLength) return Failure(kWrongCode);

  // One claim at a time: the use checks and the writes that follow them must not interleave.
  static std::mutex claims;
  std::lock_guard lock(claims);
  const auto table = context.Backend.ReadObjectAsServer(GiftCodeServerFunctions::CodeTableCollection,
                                                        GiftCodeServerFunctions::CodeTableKey, "");
  const auto document = table ? json::Parse(table->Value) : std::nullopt;
  const json::Json* codes = document ? json::Find(*document, "codes") : nullptr;
  if (codes == nullptr || !codes->is_array()) return Failure(kWrongCode);
  // Points into `document`, which therefore has to stay alive and unchanged until the reply has
  // been built.
  const json::Json* entry = nullptr;
  for (const json::Json& candidate : *codes)
    if (candidate.is_object() && json::GetString(candidate, "code") == code) entry = &candidate;
  if (entry == nullptr) return Failure(kWrongCode);

  const std::int64_t endTime = Count(*entry, "endTime").value_or(0);
  // The end second itself is already too late: with an endTime of 1000, a claim at 999 passes and
  // one at 1000 is refused. This test comes first, so a user who claimed a code that has since
  // expired hears kExpired, not kAlreadyUsed.
  if (endTime > 0 && core::Clock::Current().UnixSeconds() >= endTime) return Failure(kExpired);
  const std::string key = crypto::Hash::Sha256Hex(code);
  // The object's presence alone decides; the claimedAt inside it is not looked at.
  if (context.Backend.ReadObjectAsServer(GiftCodeServerFunctions::UsesCollection, key, context.UserId))
    return Failure(kAlreadyUsed);
  const std::int64_t maxUses = Count(*entry, "maxUses").value_or(0);
  const std::int64_t uses = UseCount(context, key);
  // With maxUses 2, totals of 0 and 1 pass and a total of 2 is refused.
  if (maxUses > 0 && uses >= maxUses) return Failure(kUseLimitReached);

  const std::int64_t now = core::Clock::Current().UnixSeconds();
  context.Backend.WriteObjectAsServer({GiftCodeServerFunctions::UsesCollection, key, context.UserId,
                                       json::Dump(json::Json{{"claimedAt", now}}), "", 0, 0, 0, 0});
  // The total was read under the same lock, so adding 1 to it cannot drop a claim made by another
  // thread.
  context.Backend.WriteObjectAsServer({GiftCodeServerFunctions::UsesCollection, key, "",
                                       json::Dump(json::Json{{"count", uses + 1}}), "", 0, 0, 0, 0});
  json::Json reply{{"success", true}, {"code", ""}};
  reply["rewardsConfig"] = entry->at("rewardsConfig");
  reply["giftCodeName"] = json::GetString(*entry, "giftCodeName");
  return json::Dump(reply);
}

// Being noreturn, it lets CheckCodeTable use a pointer or iterator straight after the test that
// would have refused it.
[[noreturn]] void Refuse(const std::string& source, const std::string& field, const std::string& problem) {
  throw std::invalid_argument(source + ": " + field + ": " + problem);
}

}  // namespace

void GiftCodeServerFunctions::CheckCodeTable(std::string_view document, const std::string& source) {
  const auto parsed = json::Parse(document);
  if (!parsed || !parsed->is_object()) Refuse(source, "(document)", "not a JSON object");
  const json::Json* codes = json::Find(*parsed, "codes");
  if (codes == nullptr || !codes->is_array()) Refuse(source, "codes", "expected a list");
  // Compares the exact text, as Claim's lookup does, so codes that differ only in letter case are
  // two codes.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < codes->size(); ++i) {
    const json::Json& entry = (*codes)[i];
    const std::string at = "codes[" + std::to_string(i) + "]";
    if (!entry.is_object()) Refuse(source, at, "expected an object");
    const auto code = entry.find("code");
    if (code == entry.end() || !code->is_string() || code->get<std::string>().empty())
      Refuse(source, at + ".code", "expected a text");
    if (code->get<std::string>().size() > MaxCodeLength)
      Refuse(source, at + ".code", "longer than " + std::to_string(MaxCodeLength) + " characters");
    // The message names the entry, never the code: the table's codes are secrets.
    if (!seen.insert(code->get<std::string>()).second) Refuse(source, at + ".code", "repeats an earlier code");
    for (const char* field : {"maxUses", "endTime"})
      if (!Count(entry, field)) Refuse(source, at + "." + field, "expected a whole number >= 0");
    const auto rewards = entry.find("rewardsConfig");
    if (rewards == entry.end() || !rewards->is_object()) Refuse(source, at + ".rewardsConfig", "expected an object");
    const auto type = rewards->find("giftCodeType");
    // The order matters: the value is read as an int only once it is known to exist and to be an
    // integer.
    if (type == rewards->end() || !type->is_number_integer() || (type->get<int>() != 1 && type->get<int>() != 2))
      Refuse(source, at + ".rewardsConfig.giftCodeType", "expected 1 (resource) or 2 (progression)");
  }
}

void GiftCodeServerFunctions::Install(EmbeddedBackend& backend) { backend.RegisterRpc(ClaimGiftCode, Claim); }

}  // namespace tilvane::server
