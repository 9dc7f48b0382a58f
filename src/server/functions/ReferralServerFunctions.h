// The server function "claim_code": payload {"username": code}, the referral code a player typed, which is
// another player's user name. It is accepted once per player, only for the name of an existing account that
// is not the caller's own (in any letter case); the claim is kept as a server-owned object of the caller that
// no client can read, and the code's owner gets a persistent notification of code 1 sent by the caller.
// Every refusal is an error reply (400 for a payload that is not such an object, 404 for an unknown code,
// 409 for the caller's own code or a second claim). Claims are taken one at a time.
#pragma once

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class ReferralServerFunctions {
 public:
  static constexpr const char* ClaimCode = "claim_code";
  static constexpr const char* ClaimsCollection = "referral_claims";
  static constexpr const char* ClaimKey = "claim";
  // The notification code of a claimed referral code.
  static constexpr int CodeClaimedNotificationCode = 1;

  static void Install(backend::EmbeddedBackend& backend);
};

}  // namespace tilvane::server
