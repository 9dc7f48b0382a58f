/*
 * Lets a player claim another player's user name as a referral code, once. ClaimCode validates the
 * payload, finds the code's owner, stores a claim under the caller's id and then notifies the
 * owner. Unlike handlers that return a failure code, it reports every refusal of its own by
 * throwing ApiResponseException; success is an empty object.
 */
#include "server/functions/ReferralServerFunctions.h"

#include <unicode/unistr.h>

#include <mutex>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {

namespace {

using backend::ApiResponseException;
using backend::EmbeddedBackend;
using Context = EmbeddedBackend::RpcContext;

constexpr std::size_t kMaxCodeLength = 128;

// Case folding makes texts comparable without regard to letter case, beyond plain ASCII: "AB" and
// "ab" both give "ab", and "ß" gives "ss". The result is for comparing only; the lookup uses the
// code as typed.
std::string Folded(const std::string& text) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  unicode.foldCase();
  std::string out;
  unicode.toUTF8String(out);
  return out;
}

std::string ClaimCode(const Context& context, const std::string& payload) {
  if (context.UserId.empty()) throw ApiResponseException(400, "claim_code acts for a session's user", 3);
  const auto request = json::Parse(payload.empty() ? "{}" : payload);
  if (!request || !request->is_object()) throw ApiResponseException(400, "the payload is not an object", 3);
  const auto member = request->find("username");
  if (member == request->end() || !member->is_string()) throw ApiResponseException(400, "no username", 3);
  const std::string code = member->get<std::string>();
  // The limit counts bytes. Both cases are answered like an unknown name, before any folding or
  // lookup.
  if (code.empty() || code.size() > kMaxCodeLength) throw ApiResponseException(404, "no such code", 5);
  if (Folded(code) == Folded(context.Username)) throw ApiResponseException(409, "the player's own code", 6);

  static std::mutex claims;
  // Held from the lookup to the end, so two calls by one player cannot both find no earlier claim
  // and both store one.
  std::lock_guard lock(claims);
  const std::optional<std::string> owner = context.Backend.FindUserIdByUsername(code);
  if (!owner) throw ApiResponseException(404, "no such code", 5);
  // Compares ids, which catches the caller's own account even where the folded names differed.
  if (*owner == context.UserId) throw ApiResponseException(409, "the player's own code", 6);
  if (context.Backend.ReadObjectAsServer(ReferralServerFunctions::ClaimsCollection, ReferralServerFunctions::ClaimKey,
                                         context.UserId))
    throw ApiResponseException(409, "a code was claimed before", 6);

  backend::StorageObject claim;
  claim.Collection = ReferralServerFunctions::ClaimsCollection;
  claim.Key = ReferralServerFunctions::ClaimKey;
  claim.UserId = context.UserId;
  claim.Value = json::Dump(json::Json{{"ownerId", *owner}});
  claim.PermissionRead = 0;
  claim.PermissionWrite = 0;
  // The claim is stored before the notification is sent, so an owner is not told of a claim whose
  // write threw.
  context.Backend.WriteObjectAsServer(claim);

  backend::Notification notification;
  notification.Subject = "referral code claimed";
  notification.Content = json::Dump(json::Json{{"username", context.Username}});
  notification.Code = ReferralServerFunctions::CodeClaimedNotificationCode;
  notification.SenderId = context.UserId;
  notification.Persistent = true;
  context.Backend.SendNotification(*owner, notification);
  return "{}";
}

}  // namespace

void ReferralServerFunctions::Install(EmbeddedBackend& backend) { backend.RegisterRpc(ClaimCode, ::tilvane::server::ClaimCode); }

}  // namespace tilvane::server
