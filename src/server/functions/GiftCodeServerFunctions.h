// The server function "claim gift code": payload {"giftCode"}; the code is looked up in the server's code
// table, a server-owned object no client can read, seeded from "gift_codes/codes.json" under the seed folder:
//
//   {"codes": [{"code": "WELCOME-100", "giftCodeName": "welcome", "endTime": "seed+3650d", "maxUses": 1000,
//               "rewardsConfig": {"giftCodeType": 1, "shopItems": [{"ResourceType": 1, "Count": 100}], ...}}]}
//
// A code is redeemed once per user and at most `maxUses` times in all (0: no limit), until `endTime` (Unix
// seconds; 0: never ends). The reply is the status envelope with, on success, `rewardsConfig` and
// `giftCodeName`; the codes of a refusal are "10" no such code, "20" expired, "30" use limit reached, "40"
// already used by this user. Each user's use and each code's count are kept server-side by the SHA-256 of
// the code, so no stored key or log line shows a code. Claims are taken one at a time, so a code's limit holds
// when many players claim it at once.
#pragma once
#include <string>
#include <string_view>

namespace tilvane::backend {
class EmbeddedBackend;
}

namespace tilvane::server {

class GiftCodeServerFunctions {
 public:
  static constexpr const char* ClaimGiftCode = "claim gift code";
  static constexpr const char* CodeTableCollection = "gift_codes";
  static constexpr const char* CodeTableKey = "codes";
  static constexpr const char* UsesCollection = "gift_code_uses";
  static constexpr std::size_t MaxCodeLength = 64;

  static void Install(backend::EmbeddedBackend& backend);
  // Throws std::invalid_argument naming `source` and the field when the table is not a valid code table (a
  // code missing, repeated or too long, a limit or end time that is not a whole number >= 0, a
  // `rewardsConfig` that is not an object with a `giftCodeType` of 1 or 2).
  static void CheckCodeTable(std::string_view document, const std::string& source);
};

}  // namespace tilvane::server
